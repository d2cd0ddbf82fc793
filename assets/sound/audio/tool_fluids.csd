; A cap comes off and thin fluid glugs from the bottle.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    2.1  0.45 0.12
i "Knock"   0    0.06 0.5  740
i "Hiss"    0.15 1.6  0.05 1100 2200 0.2 0.4
i "Bubbles" 0.15 1.55 0.16 700 2400 70
; The glugs rise as the bottle empties.
i "Bubble"  0.22 0.25 0.8 190
i "Bubble"  0.44 0.25 0.9 205
i "Bubble"  0.64 0.23 0.8 225
i "Bubble"  0.85 0.23 0.9 245
i "Bubble"  1.05 0.2  0.8 275
i "Bubble"  1.26 0.2  0.6 310
i "Bubble"  1.47 0.2  0.4 350
</CsScore>
</CsoundSynthesizer>
