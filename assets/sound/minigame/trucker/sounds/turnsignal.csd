; The indicator relay: tick, tock.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    0.45  0.3 0.05
i "Knock" 0    0.045 0.9 1350
i "Tick"  0    0.015 0.5 3600
i "Knock" 0.22 0.055 0.8 940
i "Tick"  0.22 0.015 0.3 2500
</CsScore>
</CsoundSynthesizer>
