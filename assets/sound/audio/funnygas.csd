; A gas cylinder: the valve squeaks, and the gas escapes with a wavering whistle.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"

instr Whistle
  kPitch = linseg:k(900, p3 * 0.6, 1700, p3 * 0.4, 750) * (1 + poscil:k(0.05, 8))
  Mix (poscil(1, kPitch) + Band(kPitch, 120) * 0.5) * Held(0.3, 0.3) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"    0    2.1  0.55 0.12
i "Squeak"  0    0.16 0.2  1100 1450
i "Hiss"    0.14 1.6  0.3  5600 3800 0.04 0.8
i "Whistle" 0.35 1.3  0.13
</CsScore>
</CsoundSynthesizer>
