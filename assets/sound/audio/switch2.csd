; A heavy rocker switch, and the relay that answers it.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    0.55 0.4 0.1
i "Knock" 0    0.08 1   410
i "Tick"  0    0.02 0.6 2300
i "Clang" 0.11 0.09 0.7 980
i "Thump" 0.11 0.08 0.35 170
i "Hum"   0.11 0.25 0.03 1.5 0.08
</CsScore>
</CsoundSynthesizer>
