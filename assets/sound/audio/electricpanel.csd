; A live panel: a breaker snaps, it hums, and it arcs twice.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.9  0.55 0.14
i "Clang"   0    0.1  0.8  850
i "Thump"   0    0.12 0.5  140
i "Hum"     0.02 1.5  0.2  1.2 0.15
i "Crackle" 0.3  0.28 0.7  900
i "Hum"     0.3  0.22 0.12 5   0.02
i "Crackle" 0.85 0.4  0.6  600
i "Hum"     0.85 0.3  0.1  5   0.02
</CsScore>
</CsoundSynthesizer>
