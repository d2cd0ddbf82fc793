; The windscreen is pressed into its rubber, wiped twice, and gleams.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0    2.3  0.55 0.16
i "Hiss"   0    0.25 0.1  700 1300 0.1 0.05
i "Thump"  0.22 0.2  0.8  125
i "Clang"  0.22 0.25 0.25 1650
i "Squeak" 0.55 0.2  0.25 950 1500
i "Squeak" 0.82 0.22 0.25 1550 1000
i "Chime"  1.15 0.8  0.16 2093
i "Chime"  1.23 0.9  0.13 3136
</CsScore>
</CsoundSynthesizer>
