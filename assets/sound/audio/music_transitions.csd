; The title theme: an easy march in F, sixteen bars that loop at 40 s.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/band.inc"

instr Theme
  Tempo 96

  ; The horn states the tune.        F | Dm | Bb | C | F | Am | Bb C | F
  Play "Brass", 1, 0.42, "C4:.75 F4:.25 A4:1 C5:1.5 A4:.5 | D5:1 C5:.5 A4 F4:2 | G4:.75 A4:.25 Bb4:1 D5 Bb4 | A4:1.5 G4:.5 G4:1.5 r:.5 |"
  Play "Brass", 5, 0.42, "C4:.75 F4:.25 A4:1 C5:1.5 A4:.5 | E5:1 D5:.5 C5 A4:2 | Bb4:.75 C5:.25 D5:1 C5:.5 Bb4 G4:1 | F4:3 r:1 |"
  ; The flute answers.               Bb | F | Gm | Dm
  Play "Flute", 9, 0.3, "D5:1 F5 Bb5:1.5 A5:.5 | A5:1 G5:.5 F5 C5:2 | Bb4:1 D5 G5:1.5 F5:.5 | F5:1 E5:.5 D5 A4:2 |"
  ; Both lead back to the start.     Bb | F | G7 | C7
  Play "Flute", 13, 0.27, "D5:.75 F5:.25 Bb5:1 A5:.5 G5 F5:1 | A5:1.5 F5:.5 C5:2 | B4:1 D5 G5 F5 | E5:1 G5 C5 r |"
  Play "Brass", 13, 0.26, "Bb4:2 D4 | C4 A4 | G4 B4 | C5:1 Bb4 G4 r |"
  Play "Glockenspiel", 4, 0.1, "r:2.5 C6:.5 E6 G6 |"
  Play "Glockenspiel", 5, 0.08, "C5:.75 F5:.25 A5:1 C6:1.5 A5:.5 | E6:1 D6:.5 C6 A5:2 | r:4 | r:2 F5:.5 A5 C6 F6 |"

  Play "Piano", 1, 0.13, "F3:.5 A3+C4 F4 A3+C4 F3 A3+C4 F4 A3+C4 | D3 A3+D4 F4 A3+D4 D3 A3+D4 F4 A3+D4 |"
  Play "Piano", 3, 0.13, "F3:.5 Bb3+D4 F4 Bb3+D4 F3 Bb3+D4 F4 Bb3+D4 | G3 C4+E4 G4 C4+E4 G3 C4+E4 G4 C4+E4 |"
  Play "Piano", 5, 0.13, "F3:.5 A3+C4 F4 A3+C4 F3 A3+C4 F4 A3+C4 | E3 A3+C4 E4 A3+C4 E3 A3+C4 E4 A3+C4 |"
  Play "Piano", 7, 0.13, "F3:.5 Bb3+D4 F4 Bb3+D4 G3 C4+E4 G4 C4+E4 | F3 A3+C4 F4 A3+C4 F3+A3+C4:2 |"
  Play "Piano", 9, 0.15, "Bb3:.5 D4 F4 Bb4 F4 D4 F4 D4 | A3 C4 F4 A4 F4 C4 F4 C4 | G3 Bb3 D4 G4 D4 Bb3 D4 Bb3 | A3 D4 F4 A4 F4 D4 F4 D4 |"
  Play "Piano", 13, 0.15, "Bb3:.5 D4 F4 Bb4 F4 D4 F4 D4 | A3 C4 F4 A4 F4 C4 F4 C4 | G3 B3 D4 F4 D4 B3 D4 B3 | G3 C4 E4 G4 Bb3+C4+E4:1 G3+C4:.5 E4 |"
  Play "Strings", 5, 0.05, "A3+C4+F4:4 | A3+C4+E4 | Bb3+D4+F4:2 G3+C4+E4 | A3+C4+F4:4 |"
  Play "Strings", 9, 0.07, "Bb3+D4+F4:4 | A3+C4+F4 | Bb3+D4+G4 | A3+D4+F4 | Bb3+D4+F4 | A3+C4+F4 | B3+D4+G4 | C4+E4+G4:3.5 r:.5 |"

  Play "Bass", 1, 0.34, "F2:1.5 F2:.5 C2:1 E2 | D2:1.5 D2:.5 A2:1 A1 | Bb1:1.5 Bb1:.5 F2:1 D2 | C2:1.5 C2:.5 G2:1 E2 |"
  Play "Bass", 5, 0.34, "F2:1.5 F2:.5 C2:1 F2 | A1:1.5 A1:.5 E2:1 A1 | Bb1:2 C2 | F2:1 C2 F2 A1 |"
  Play "Bass", 9, 0.34, "Bb1:3 F2:1 | F2:3 A2:1 | G2:3 G2:1 | D2:3 C2:1 | Bb1:1.5 Bb1:.5 F2:2 | A1:1.5 A1:.5 F2:2 | G2:1 D2 B1 G1 | C2 G2 C2 E2 |"

  Drum "Kick", 1, 15, 0.35, "X.......X......."
  Drum "Snare", 1, 7, 0.14, "....X..x....X.xx"
  Drum "Snare", 8, 8, 0.14, "....X...x.xxX.X."
  Drum "HiHat", 5, 15, 0.05, "X.x.X.x.X.x.X.x."
  Drum "Snare", 13, 15, 0.15, "....X..x....X.xx"
  Drum "Snare", 16, 16, 0.15, "X.xxX.xxX...x.xx"
  Drum "Cymbal", 9, 9, 0.05, "X..............."
endin
</CsInstruments>
<CsScore>
i "Room"  0 43 0.78 0.24
i "Theme" 0 0
</CsScore>
</CsoundSynthesizer>
