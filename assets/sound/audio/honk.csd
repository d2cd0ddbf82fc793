; The truck's air horn, a short blast and a long one, in the hall.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/vehicle.inc"
</CsInstruments>
<CsScore>
i "Room" 0    1.9  0.72 0.2
i "Horn" 0    0.22 0.5 185 750
i "Horn" 0    0.22 0.5 233 850
i "Horn" 0    0.22 0.3 277 950
i "Horn" 0.32 0.75 0.5 185 750
i "Horn" 0.32 0.75 0.5 233 850
i "Horn" 0.32 0.75 0.3 277 950
</CsScore>
</CsoundSynthesizer>
