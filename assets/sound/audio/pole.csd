; Down the pole: a grip on the brass, a squealing slide, and boots on the mat.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0    2    0.68 0.18
i "Clang"  0    0.7  0.3  330
i "Hiss"   0.08 1.1  0.09 2200 700 0.4 0.15
i "Squeak" 0.12 0.45 0.3  1500 1150
i "Squeak" 0.55 0.6  0.35 1250 640
i "Thump"  1.18 0.25 1    88
i "Thump"  1.25 0.22 0.7  104
i "Rattle" 1.2  0.2  0.14 2000 30
</CsScore>
</CsoundSynthesizer>
