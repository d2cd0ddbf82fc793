; Table football: rods slide, the ball is passed and shot, and it drops into the goal.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0    2.4  0.5  0.14
i "Hiss"   0    0.16 0.08 1800 2800 0.05 0.05
i "Knock"  0.14 0.07 0.7  980
i "Hiss"   0.16 1    0.04 350 450 0.1 0.2
i "Knock"  0.38 0.08 0.5  610
i "Thump"  0.5  0.08 0.3  190
i "Knock"  0.62 0.07 0.7  1040
i "Hiss"   0.7  0.16 0.08 2800 1800 0.05 0.05
i "Knock"  0.84 0.06 0.5  900
i "Knock"  1.08 0.08 1    1120
i "Clang"  1.17 0.25 0.9  470
i "Thump"  1.17 0.16 0.6  150
i "Knock"  1.43 0.1  0.55 380
i "Knock"  1.61 0.09 0.4  390
i "Knock"  1.73 0.08 0.28 385
i "Knock"  1.81 0.07 0.18 395
</CsScore>
</CsoundSynthesizer>
