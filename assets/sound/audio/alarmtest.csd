; A match is struck, and the smoke alarm gives its three beeps.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    2.7  0.65 0.16
i "Hiss"    0    0.13 0.4  2200 4200 0.03 0.03
i "Crackle" 0    0.5  0.3  300
i "Hiss"    0.11 0.55 0.25 1500 600 0.04 0.45
i "Beep"    0.75 0.33 0.4  2640 0.2
i "Beep"    1.3  0.33 0.4  2640 0.2
i "Beep"    1.85 0.33 0.4  2640 0.2
</CsScore>
</CsoundSynthesizer>
