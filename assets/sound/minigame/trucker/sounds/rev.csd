; Two stabs of the throttle.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/vehicle.inc"

instr Rev
  kRpm transeg 900, 0.3, -2, 2500, 0.3, -2, 1400, 0.4, -2, 3200, 0.9, -2, 900
  kLoad linseg 0.6, 0.1, 1, 0.2, 1, 0.1, 0.3, 0.2, 0.3, 0.1, 1, 0.3, 1, 0.2, 0.3
  Mix Engine(kRpm, kLoad) * Held(0.08, 0.6) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room" 0 2.1 0.45 0.08
i "Rev"  0 1.9 1
</CsScore>
</CsoundSynthesizer>
