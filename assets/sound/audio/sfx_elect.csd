; The electric hum, a loop of 8 s. Its ninth second fades out over the first.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0   9   0.3 0
i "Hum"     0   9   0.5 0.7 1
i "Crackle" 1.7 0.5 0.12 120
i "Crackle" 5.2 0.9 0.09 70
</CsScore>
</CsoundSynthesizer>
