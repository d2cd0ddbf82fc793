; The chuck goes on the valve, the tyre fills with a rising ring, and the chuck pops off.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"

instr Casing
  kRing expon 620, p3, 1250
  Mix (Band(kRing, 35) + Band(kRing * 2.3, 60) * 0.5) * Held(0.2, 0.1) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"   0    2.5  0.5 0.12
i "Clang"  0    0.07 0.7 1700
i "Hiss"   0.02 0.14 0.4 5000 4000 0.005 0.1
i "Hiss"   0.15 1.7  0.2 2300 3800 0.08 0.1
i "Casing" 0.15 1.7  0.12
i "Creak"  1.2  0.5  0.07 35 70 420
i "Knock"  1.85 0.07 0.7 480
i "Hiss"   1.85 0.28 0.5 5200 3200 0.005 0.26
</CsScore>
</CsoundSynthesizer>
