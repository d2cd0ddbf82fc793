; The cat: closed lips, then through "ee" and "ah" to "oo", the pitch arching over it.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/voice.inc"

instr Meow
  kPitch = linseg:k(470, 0.12, 690, 0.16, 760, 0.25, 660, 0.32, 430) * (1 + randi:k(0.012, 40) + poscil:k(0.008, 7))
  kFirst linseg 500, 0.1, 800, 0.2, 1500, 0.2, 1350, 0.35, 650
  kSecond linseg 2600, 0.14, 3000, 0.2, 2300, 0.2, 1800, 0.3, 1200
  kLips expseg 700, 0.07, 900, 0.08, 6000, 0.4, 5000, 0.3, 1200
  aThroat = vco2(1, kPitch) + Band(2500, 3000) * 0.03
  aVoice = Mouth(aThroat, kFirst, kSecond, 4100) * 1.6 + aThroat * 0.16
  Mix butterlp(aVoice, kLips) * Held(0.06, 0.25) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room" 0 1.3  0.6 0.12
i "Meow" 0 0.85 1
</CsScore>
</CsoundSynthesizer>
