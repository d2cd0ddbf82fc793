; The computer refuses an order: two sour buzzes, falling.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room" 0   0.85 0.35 0.08
i "Beep" 0   0.16 0.5 311 0.9
i "Beep" 0   0.16 0.25 330 0.9
i "Beep" 0.2 0.38 0.5 220 0.9
i "Beep" 0.2 0.38 0.25 233 0.9
</CsScore>
</CsoundSynthesizer>
