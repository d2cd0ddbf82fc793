; The tap: a small wooden button, short and soft because it is heard all the time.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.15  0.3  0.04
i "Knock" 0     0.05  1    880
i "Tick"  0     0.012 0.2  2800
</CsScore>
</CsoundSynthesizer>
