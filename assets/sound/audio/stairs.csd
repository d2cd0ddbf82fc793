; Boots up a steel stair, heel and toe, drawing away.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"

instr Step
  schedule "Thump", 0, 0.14, p4, p5
  schedule "Clang", 0.004, 0.28, p4 * 0.45, p5 * 2.3
  schedule "Hiss", 0.04, 0.09, p4 * 0.1, 1500, 2400, 0.02, 0.06
  schedule "Knock", 0.055, 0.06, p4 * 0.35, p5 * 4
endin
</CsInstruments>
<CsScore>
i "Room" 0    2.4 0.68 0.2
i "Step" 0    0   1    108
i "Step" 0.31 0   0.9  121
i "Step" 0.6  0   0.85 112
i "Step" 0.91 0   0.7  126
i "Step" 1.2  0   0.55 117
i "Step" 1.52 0   0.42 131
</CsScore>
</CsoundSynthesizer>
