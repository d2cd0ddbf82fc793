; An oil can: its tin bottom pops in and out twice, squirting, and a drop falls.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.4  0.45 0.12
i "Clang"   0    0.14 0.8  420
i "Hiss"    0.02 0.16 0.12 2600 1300 0.02 0.1
i "Bubbles" 0.03 0.15 0.25 500 1200 50
i "Clang"   0.21 0.12 0.55 540
i "Clang"   0.45 0.14 0.85 415
i "Hiss"    0.47 0.18 0.13 2600 1200 0.02 0.1
i "Bubbles" 0.48 0.17 0.25 500 1200 50
i "Clang"   0.68 0.12 0.55 545
i "Bubble"  0.95 0.14 0.4  760
</CsScore>
</CsoundSynthesizer>
