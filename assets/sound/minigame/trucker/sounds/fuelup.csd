; A fuel can is picked up: a clonk, three gulps and a rising chime.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0    1.1  0.45 0.12
i "Clang"  0    0.14 0.6 360
i "Bubble" 0.04 0.16 0.8 300
i "Bubble" 0.13 0.16 0.8 390
i "Bubble" 0.22 0.16 0.8 500
i "Chime"  0.3  0.4  0.4 880
i "Chime"  0.38 0.6  0.45 1318.5
</CsScore>
</CsoundSynthesizer>
