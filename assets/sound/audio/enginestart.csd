; The engine cranks, catches, flares and settles to its idle.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
#include "include/vehicle.inc"

instr Running
  kRpm linseg 280, 0.15, 600, 0.4, 1750, 0.25, 1600, 0.8, 720, 1, 660
  kLoad linseg 0.7, 0.5, 1, 0.5, 0.35, 1, 0.25
  Mix Engine(kRpm, kLoad) * Held(0.05, 0.9) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"    0    4.5  0.65 0.16
i "Clang"   0    0.08 0.5  900
i "Starter" 0.06 1.25 0.5  5.5
i "Thump"   0.92 0.15 0.5  90
i "Thump"   1.15 0.18 0.7  95
i "Running" 1.15 3.1  0.9
</CsScore>
</CsoundSynthesizer>
