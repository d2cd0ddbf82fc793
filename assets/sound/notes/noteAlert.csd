; A tutorial note: paper flicked open, and one bell.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    1.1  0.55 0.15
i "Hiss"  0    0.11 0.25 1500 4000 0.06 0.04
i "Chime" 0.08 0.9  0.8  1174.7
i "Chime" 0.08 0.6  0.3  587.3
</CsScore>
</CsoundSynthesizer>
