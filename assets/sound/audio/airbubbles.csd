; Bleeding the brakes: the nipple is turned, and air spits and bubbles out.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    2.2  0.45 0.12
i "Squeak"  0    0.14 0.15 1500 1900
i "Hiss"    0.15 0.7  0.13 4200 2400 0.02 0.6
i "Bubbles" 0.25 1.2  0.6  450 1600 42
i "Bubbles" 1.3  0.6  0.45 600 1300 10
</CsScore>
</CsoundSynthesizer>
