; The game is over: a closing cadence with bells.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/band.inc"

instr Cadence
  Tempo 126
  Play "Brass", 1, 0.45, "A4:.5 C5 D5 E5 F5:2.5"
  Play "Piano", 1, 0.2, "Bb3+D4+F4:1 C4+E4+G4 C4+F4+A4:2.5"
  Play "Bass", 1, 0.4, "Bb1:1 C2 F2:2.5"
  Play "Glockenspiel", 1, 0.18, "r:2 F5:.25 A5 C6 F6"
  Drum "Cymbal", 1, 1, 0.07, "........X......."
endin
</CsInstruments>
<CsScore>
i "Room"    0 3.4 0.75 0.25
i "Cadence" 0 0
</CsScore>
</CsoundSynthesizer>
