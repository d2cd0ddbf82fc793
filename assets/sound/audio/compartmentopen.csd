; A locker on the truck: the latch, the shutter rolling up, and its stop.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.6  0.6 0.15
i "Clang"   0    0.08 0.8 1250
i "Knock"   0.04 0.08 0.6 330
i "Ratchet" 0.14 0.65 0.45 640 18 42
i "Hiss"    0.14 0.7  0.1 600 1300 0.2 0.08
i "Thump"   0.82 0.2  0.6 120
i "Clang"   0.82 0.4  0.7 290
i "Rattle"  0.86 0.25 0.25 800 28
</CsScore>
</CsoundSynthesizer>
