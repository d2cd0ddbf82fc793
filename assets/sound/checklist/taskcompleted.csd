; A task is done: the opening of the title theme as a small fanfare.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/band.inc"

instr Fanfare
  Tempo 132
  Play "Brass", 1, 0.5, "C4:.25 F4 A4 C5:1.5"
  Play "Brass", 1, 0.22, "r:.75 F4+A4:1.5"
  Play "Glockenspiel", 1, 0.25, "C5:.25 F5 A5 C6 F6"
  Play "Bass", 1, 0.35, "r:.75 F2:1.5"
endin
</CsInstruments>
<CsScore>
i "Room"    0 2.1 0.7 0.22
i "Fanfare" 0 0
</CsScore>
</CsoundSynthesizer>
