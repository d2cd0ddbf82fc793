; The Continue button: a firm press and two quick tones.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
</CsInstruments>
<CsScore>
i "Room"  0    0.5  0.4 0.1
i "Knock" 0    0.05 0.6 700
i "Beep"  0.01 0.08 0.35 659.3 0.4
i "Beep"  0.09 0.16 0.35 880 0.4
</CsScore>
</CsoundSynthesizer>
