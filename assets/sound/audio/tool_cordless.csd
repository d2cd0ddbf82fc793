; The cordless drill: a short burst, then a screw driven home until the clutch slips.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.8  0.55 0.14
i "Tick"    0    0.02 0.5  2000
i "Motor"   0.01 0.36 0.5  330 0.14 0.16
i "Motor"   0.42 1    0.6  390 0.25 0.25
i "Ratchet" 0.98 0.2  0.7  1150 34 30
</CsScore>
</CsoundSynthesizer>
