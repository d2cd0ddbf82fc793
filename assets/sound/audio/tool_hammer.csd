; Three hammer blows on steel, the last the hardest.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    1.6  0.6 0.16
i "Clang" 0    0.3  0.8 930
i "Thump" 0    0.12 0.4 170
i "Clang" 0.33 0.35 0.9 955
i "Thump" 0.33 0.12 0.45 165
i "Clang" 0.68 0.75 1   915
i "Thump" 0.68 0.18 0.55 150
</CsScore>
</CsoundSynthesizer>
