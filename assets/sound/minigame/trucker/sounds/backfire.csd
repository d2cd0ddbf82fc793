; An engine stumbles, and its exhaust bangs twice.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
#include "include/vehicle.inc"

instr Stumble
  Mix Engine(line:k(1500, p3, 900), 0.4) * (0.6 + randi:k(0.4, 14)) * Held(0.1, 0.4) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"    0    1.5  0.7 0.16
i "Stumble" 0    1.1  0.35
i "Thump"   0.22 0.3  1   105
i "Tick"    0.22 0.16 0.9 1100
i "Thump"   0.5  0.22 0.7 125
i "Tick"    0.5  0.11 0.6 1400
i "Rattle"  0.52 0.3  0.15 700 25
</CsScore>
</CsoundSynthesizer>
