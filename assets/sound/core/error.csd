; A tap on nothing: two muffled knocks, falling.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.35  0.3  0.05
i "Knock" 0     0.13  0.8  294
i "Knock" 0.085 0.17  1    233
</CsScore>
</CsoundSynthesizer>
