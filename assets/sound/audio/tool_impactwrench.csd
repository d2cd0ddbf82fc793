; The impact wrench: its air motor whizzes up, hammers twice and blows off.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.9  0.6  0.16
i "Hiss"    0    1.3  0.07 4200 3400 0.02 0.25
i "Motor"   0    0.3  0.3  720 0.12 0.1
i "Ratchet" 0.18 0.45 1.3  560 27 23
i "Ratchet" 0.18 0.45 0.9  190 27 23
i "Ratchet" 0.76 0.26 1.4  600 25 21
i "Ratchet" 0.76 0.26 0.9  190 25 21
i "Motor"   0.98 0.55 0.3  820 0.04 0.48
</CsScore>
</CsoundSynthesizer>
