; A nap: bedsprings, then two snores, each let out through the lips.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
#include "include/voice.inc"

instr Snore
  kFlutter = linseg:k(27, p3 * 0.7, 44, p3 * 0.3, 33) * (1 + randi:k(0.1, 15, rnd(1)))
  aPalate = vco2(1, kFlutter) + Band(900, 1500) * exp(-phasor:a(kFlutter) * 4) * 0.2
  aSnore Mouth aPalate, line:k(330, p3, 520), line:k(800, p3, 1100), 2300
  Mix (aSnore * 4 + butterlp(aPalate, 200) * 0.3) * Held(p3 * 0.45, 0.18) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"   0    4.5  0.4  0.1
i "Creak"  0    0.3  0.07 70 130 820
i "Snore"  0.25 1    0.9
i "Hiss"   1.35 0.8  0.07 1500 800 0.15 0.55
i "Snore"  2.25 1.1  1
i "Hiss"   3.45 0.85 0.07 1500 750 0.15 0.6
i "Squeak" 3.5  0.6  0.03 1500 950
</CsScore>
</CsoundSynthesizer>
