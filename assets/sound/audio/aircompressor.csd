; The compressor starts, pumps, stops and unloads.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"

instr Piston
  kRate transeg 4, 0.5, -3, 15, p3 - 1, 0, 15, 0.5, 0, 4
  aStroke = butterlp(exp(-phasor:a(kRate) * 5), 400)
  aPump = Band(190, 170) + Band(620, 400) * 0.6 + Band(2300, 1200) * 0.2
  Mix aPump * aStroke * Held(0.05, 0.4) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"   0    3.1  0.6 0.15
i "Knock"  0    0.06 0.6 600
i "Motor"  0.02 2.2  0.22 98 0.45 0.6
i "Piston" 0.05 2.2  1
i "Hiss"   2.1  0.65 0.25 4600 2800 0.01 0.6
</CsScore>
</CsoundSynthesizer>
