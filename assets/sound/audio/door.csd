; The cab door: handle, latch, a dry hinge, and the strap that stops it.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0    1.4  0.55 0.14
i "Tick"   0    0.03 0.5  2100
i "Clang"  0.08 0.12 0.9  720
i "Thump"  0.09 0.2  0.8  105
i "Creak"  0.2  0.6  0.16 60 170 680
i "Thump"  0.78 0.22 0.55 85
i "Rattle" 0.79 0.16 0.2  950 30
</CsScore>
</CsoundSynthesizer>
