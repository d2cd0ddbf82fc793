; The aerial ladder runs out on its pump, pawls clacking over the rungs, and locks.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    4.2  0.68 0.18
i "Clang"   0    0.2  0.7  380
i "Motor"   0.05 3.4  0.22 128 0.6 0.5
i "Hiss"    0.3  3    0.05 700 1500 0.5 0.4
i "Ratchet" 0.5  2.7  0.8  520 4.5 6
i "Creak"   1.5  0.7  0.06 50 90 560
i "Clang"   3.3  0.7  0.9  230
i "Thump"   3.3  0.25 0.6  90
</CsScore>
</CsoundSynthesizer>
