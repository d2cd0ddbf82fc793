; The cab's stereo takes the stick and plays five bars of swing in G.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/band.inc"
#include "include/foley.inc"

instr Tune
  Tempo 138, 0.16
  ; G | C7 | G E7 | A7 D7 | G6
  Play "Guitar", 1, 0.34, "D4:.5 G4 Bb4 B4 D5:1 B4:.5 G4 | E5:1 C5:.5 Bb4 G4:1.5 A4:.5 | B4 D5 B4 G4 G#4 B4 E5:1 | C#5:.5 A4 E4 G4 F#4 A4 D5 F#5 | G5:.5 D5 G4+B4+E5:2 r:1 |"
  Play "Piano", 1, 0.15, "r:1 B3+D4+G4:.5 r:1.5 B3+D4+G4:.5 r | r:1 Bb3+C4+E4:.5 r:1.5 Bb3+C4+E4:.5 r |"
  Play "Piano", 3, 0.15, "r:1 B3+D4+G4:.5 r:1.5 G#3+D4+E4:.5 r | r:1 G3+C#4+E4:.5 r:1.5 F#3+C4+D4:.5 r | r:1 B3+D4+G4:2 r:1 |"
  Play "Bass", 1, 0.3, "G2:1 B2 D3 B2 | C3 G2 E2 F#2 | G2 F2 E2 G#2 | A2 C#3 D3 D2 | G2 G2:2 r:1 |"
  Drum "Kick", 1, 4, 0.3, "X.......X......."
  Drum "Snare", 1, 4, 0.2, "....X.......X..."
  Drum "HiHat", 1, 4, 0.07, "X...X.x.X...X.x."
  Drum "Cymbal", 5, 5, 0.06, "....X..........."
endin
</CsInstruments>
<CsScore>
i "Room"  0    9.6  0.4 0.12
i "Knock" 0    0.04 0.4 1100
i "Beep"  0.12 0.07 0.12 1568 0.2
i "Tune"  0.4  0
</CsScore>
</CsoundSynthesizer>
