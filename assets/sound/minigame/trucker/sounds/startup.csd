; The truck starts at once, lets off its brakes and pulls away through a gear.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
#include "include/vehicle.inc"

instr PullAway
  kRpm linseg 350, 0.25, 1400, 0.3, 900, 0.8, 2300, 0.2, 1450, 1, 2100
  kLoad linseg 0.9, 0.3, 0.4, 0.3, 1, 0.75, 1, 0.1, 0.3, 0.2, 0.9
  Mix Engine(kRpm, kLoad) * Held(0.04, 0.8) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"     0    3.3 0.45 0.08
i "Starter"  0    0.6 0.5  7
i "PullAway" 0.48 2.6 0.9
i "Hiss"     0.85 0.4 0.2  4800 3200 0.01 0.35
</CsScore>
</CsoundSynthesizer>
