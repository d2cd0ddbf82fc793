; A collision: tyres screech, panels crunch and bits fall off.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0    1.4  0.5 0.1
i "Squeak" 0    0.75 0.55 1180 880
i "Squeak" 0.02 0.65 0.4  1420 1090
i "Hiss"   0    0.7  0.12 1800 900 0.03 0.4
i "Thump"  0.08 0.35 1    80
i "Clang"  0.08 0.4  0.9  210
i "Rattle" 0.09 0.3  0.7  430 45
i "Rattle" 0.25 0.7  0.3  2300 20
</CsScore>
</CsoundSynthesizer>
