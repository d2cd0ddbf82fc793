; A button of the carousel: a round pop.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"   0 0.3   0.35 0.08
i "Bubble" 0 0.14  1    560
i "Tick"   0 0.012 0.2  2200
</CsScore>
</CsoundSynthesizer>
