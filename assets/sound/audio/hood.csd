; The bonnet: its catch lets go, the springs groan, and the panel booms against its stay.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0    1.9  0.62 0.16
i "Clang"  0    0.15 0.8  560
i "Thump"  0.01 0.22 0.7  95
i "Creak"  0.16 0.75 0.17 95 38 430
i "Hiss"   0.2  0.7  0.04 400 900 0.3 0.2
i "Clang"  0.9  0.8  0.85 140
i "Tick"   0.9  0.03 0.4  1900
</CsScore>
</CsoundSynthesizer>
