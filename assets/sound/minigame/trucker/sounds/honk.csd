; Another driver's horn, twice.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/vehicle.inc"
</CsInstruments>
<CsScore>
i "Room" 0    0.9  0.5 0.1
i "Horn" 0    0.15 0.5 415 1300
i "Horn" 0    0.15 0.5 513 1500
i "Horn" 0.22 0.32 0.5 415 1300
i "Horn" 0.22 0.32 0.5 513 1500
</CsScore>
</CsoundSynthesizer>
