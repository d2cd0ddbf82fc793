; A pop-up slides away and shuts.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    0.45 0.35 0.08
i "Hiss"  0    0.18 0.35 2600 600 0.05 0.1
i "Knock" 0.14 0.11 1    392
</CsScore>
</CsoundSynthesizer>
