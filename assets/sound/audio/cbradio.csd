; The radio: squelch, a few words too garbled to make out, and the roger beep.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
#include "include/voice.inc"
</CsInstruments>
<CsScore>
i "Room"     0    2.8  0.35 0.08
i "Knock"    0    0.04 0.5  900
i "Static"   0.03 0.22 0.35
i "Static"   0.25 1.95 0.06
i "Syllable" 0.32 0.17 0.6 135 150 1 0
i "Syllable" 0.5  0.12 0.5 140 128 2 1
i "Syllable" 0.65 0.2  0.6 132 138 4 2
i "Syllable" 0.86 0.28 0.6 142 108 2 0
i "Syllable" 1.3  0.13 0.5 122 126 0 4
i "Syllable" 1.46 0.18 0.6 140 146 2 3
i "Syllable" 1.67 0.13 0.5 130 122 0 0
i "Syllable" 1.85 0.17 0.6 128 120 3 4
i "Syllable" 2.02 0.16 0.5 112 94  1 2
i "Beep"     2.22 0.12 0.3 1320 0.3
i "Static"   2.35 0.18 0.35
</CsScore>
</CsoundSynthesizer>
