; The paint gun: three passes, as long as the spray hangs on the screen.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room" 0    3.1  0.55 0.12
i "Tick" 0    0.03 0.7  1900
i "Hiss" 0.02 0.8  0.35 3600 5200 0.04 0.15
i "Hiss" 0.02 0.8  0.1  900  1200 0.04 0.15
i "Tick" 0.88 0.03 0.5  1900
i "Hiss" 0.9  0.75 0.35 5200 3500 0.04 0.15
i "Hiss" 0.9  0.75 0.1  1200 900  0.04 0.15
i "Tick" 1.7  0.03 0.5  1900
i "Hiss" 1.72 1.1  0.37 3600 5000 0.04 0.5
i "Hiss" 1.72 1.1  0.1  900  1200 0.04 0.5
</CsScore>
</CsoundSynthesizer>
