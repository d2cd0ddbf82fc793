; The sound is back on: two bright notes, rising.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    0.8  0.5 0.15
i "Chime" 0    0.35 0.7 698.5
i "Chime" 0.09 0.6  1   1046.5
</CsScore>
</CsoundSynthesizer>
