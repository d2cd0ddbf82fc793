; The gearbox is hoisted on its chain, slides onto its splines and seats heavily.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    2.6  0.65 0.17
i "Ratchet" 0    0.65 0.45 980 13 16
i "Rattle"  0.05 0.7  0.25 1900 24
i "Hiss"    0.7  0.6  0.16 420 850 0.15 0.05
i "Creak"   0.75 0.5  0.1  42 64 310
i "Thump"   1.28 0.45 1    72
i "Clang"   1.28 0.7  1    175
i "Clang"   1.62 0.16 0.6  690
</CsScore>
</CsoundSynthesizer>
