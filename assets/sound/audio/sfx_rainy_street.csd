; Rain on the street, a loop of 48 s with no event that would mark its repeat.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"

; The wash of far drops and the patter of near ones, for one ear. p4 pan
; Its ends fade at equal power, because the bake lays the last two seconds over the first.
instr Rain
  kGust = 1 + randi:k(0.13, 0.21, rnd(1)) + randi:k(0.06, 0.9, rnd(1))
  aWash = butterlp(Band(2400, 4200), 7000) * 0.1 + Band(480, 700) * 0.055
  aPatter = butterbp(dust2:a(1.8, 420), 3600, 3000) + butterbp(dust2:a(4, 60), 1400, 800)
  Mix (aWash + butterlp(aPatter, 7500)) * kGust * sqrt(linseg:a(0, 2, 1, p3 - 4, 1, 2, 0.000001)), p4
endin

; Drops in the puddles. p4 level, p5 drops a second
instr Puddles
  iTime = 0
  while iTime < p3 do
    schedule "Bubble", iTime, random:i(0.03, 0.07), p4 * rnd(1) ^ 2, random:i(900, 3000)
    iTime += random:i(0.1, 1.9) / p5
  od
endin
</CsInstruments>
<CsScore>
i "Room"    0 51 0.55 0.2
i "Rain"    0 50 0.08
i "Rain"    0 50 0.92
i "Puddles" 0 48 0.2 14
</CsScore>
</CsoundSynthesizer>
