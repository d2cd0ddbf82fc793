; The old computer wakes: switch, fan, disk, and a chime.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"    0    2.2  0.4 0.1
i "Knock"   0    0.06 0.7 620
i "Motor"   0.05 1.8  0.06 140 0.9 0.6
i "Beep"    0.3  0.1  0.2 988 0.6
i "Ratchet" 0.45 0.3  0.13 2100 22 40
i "Chime"   0.8  1    0.3 523.3
i "Chime"   0.91 1    0.3 784
i "Chime"   1.02 1.1  0.35 1318.5
</CsScore>
</CsoundSynthesizer>
