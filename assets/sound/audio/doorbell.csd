; The delivery bell: ding, dong.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    2.8  0.7 0.2
i "Tick"  0    0.02 0.2 1600
i "Chime" 0    1.9  0.8 659.3
i "Tick"  0.52 0.02 0.2 1300
i "Chime" 0.52 2.2  0.9 523.3
</CsScore>
</CsoundSynthesizer>
