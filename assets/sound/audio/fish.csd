; The fish tank: a fingertip on the glass, a flick of a tail, and slow round bubbles.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    2.1  0.45 0.14
i "Clang"   0    0.1  0.35 1350
i "Clang"   0.15 0.1  0.3  1350
i "Hiss"    0.35 0.3  0.1  700 1800 0.05 0.22
i "Bubble"  0.38 0.28 0.8  290
i "Bubbles" 0.5  1.2  0.7  330 850 9
i "Bubbles" 0.4  1.4  0.1  1200 2600 18
</CsScore>
</CsoundSynthesizer>
