; The siren winds up, wails twice and coasts down.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/vehicle.inc"

instr Wail
  kPitch transeg 140, 1.2, -3, 900, 0.8, -1, 560, 0.8, -3, 940, 0.25, 0, 945, 2.35, -1.5, 230
  Mix Siren(kPitch) * Held(0.1, 1.3) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room" 0 5.9 0.75 0.2
i "Wail" 0 5.4 0.8
</CsScore>
</CsoundSynthesizer>
