; The run is over: the brass sags down four steps.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/band.inc"

instr Lament
  Tempo 130
  Play "Brass", 1, 0.5, "E4:.75 Eb4 D4 C#4:2.25"
  Play "Brass", 1, 0.3, "C4:.75 B3 Bb3 A3:2.25"
  Play "Bass", 1, 0.3, "r:2.25 A1"
endin
</CsInstruments>
<CsScore>
i "Room"   0 2.7 0.65 0.18
i "Lament" 0 0
</CsScore>
</CsoundSynthesizer>
