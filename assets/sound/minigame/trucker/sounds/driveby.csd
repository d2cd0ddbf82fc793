; A car passes from left to right, dropping in pitch as it goes by.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/vehicle.inc"

instr Pass
  kPlace line -4, p3, 4
  kNear = 1 / sqrt(1 + kPlace * kPlace)
  kAway = kPlace * kNear
  aCar = Engine(3000 * (1 - kAway * 0.16), 0.6) * 0.7 + Band(1000 - kAway * 350, 1300) * 0.35
  Mix butterlp(aCar, 900 + kNear * 4000) * kNear ^ 1.5 * Held(0.4, 0.6) * p4, 0.5 + kAway * 0.4
endin
</CsInstruments>
<CsScore>
i "Room" 0 2.4 0.4 0.05
i "Pass" 0 2.2 1
</CsScore>
</CsoundSynthesizer>
