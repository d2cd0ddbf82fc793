; A shutter opens and closes, and the film winds on.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.8  0.3 0.06
i "Tick"  0     0.03 1   3200
i "Knock" 0     0.05 0.6 520
i "Hiss"  0.01  0.07 0.08 4000 3000 0.01 0.03
i "Clang" 0.085 0.06 1   1500
i "Knock" 0.085 0.06 0.8 390
i "Motor" 0.2   0.36 0.16 410 0.05 0.08
i "Tick"  0.53  0.02 0.35 2400
</CsScore>
</CsoundSynthesizer>
