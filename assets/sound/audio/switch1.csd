; A light toggle switch.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.35 0.35 0.08
i "Tick"  0     0.015 0.35 3400
i "Clang" 0.035 0.06 1    1750
i "Knock" 0.035 0.05 0.7  680
</CsScore>
</CsoundSynthesizer>
