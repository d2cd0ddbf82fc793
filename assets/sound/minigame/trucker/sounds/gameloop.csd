; The drive: road rock in A minor, twenty-four bars that loop at 38.4 s.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/band.inc"

; One bar of the rhythm section on a root, in driving eighths.
opcode Groove, 0, iSS
  iBar, SBass, SGuitar xin
  Play "Bass", iBar, 0.36, sprintf("%s:.5 %s %s %s %s %s %s %s |", SBass, SBass, SBass, SGuitar, SBass, SBass, SGuitar, SBass)
  Play "Chug", iBar, 0.13, sprintf("%s:1 %s:.5 %s:1 %s:.5 %s %s |", SGuitar, SGuitar, SGuitar, SGuitar, SGuitar, SGuitar)
endop

instr Drive
  Tempo 150

  SRoots[] fillarray "A", "A", "F", "G", "A", "A", "F", "E", \
                     "F", "G", "C", "A", "F", "G", "E", "E", \
                     "A", "A", "F", "G", "D", "F", "E", "E"
  iBar = 0
  while iBar < lenarray(SRoots) do
    iOctave = (strcmp(SRoots[iBar], "C") == 0 || strcmp(SRoots[iBar], "D") == 0 ? 2 : 1)
    Groove iBar + 1, sprintf("%s%d", SRoots[iBar], iOctave), sprintf("%s%d", SRoots[iBar], iOctave + 1)
    iBar += 1
  od

  ; The guitar's riff.
  Play "Guitar", 1, 0.3, "A4:1 C5:.5 D5 E5:1.5 D5:.5 | E5 G5 E5 D5 C5:1 A4 | C5:1.5 A4:.5 C5 D5 C5:1 | B4:1.5 G4:.5 D5:2 |"
  Play "Guitar", 5, 0.3, "A4:1 C5:.5 D5 E5:1.5 D5:.5 | E5 G5 A5 G5 E5:2 | F5:1 E5:.5 D5 C5:1 A4 | B4:1 G#4 E4:2 |"
  ; The brass takes the chorus.
  Play "Brass", 9, 0.32, "A4+C5:1.5 A4+C5:.5 C5+F5:2 | B4+D5:1.5 B4+D5:.5 D5+G5:2 | C5+E5:1 C5+G5 C5+E5:.5 D5 G4+C5:1 | A4+C5:1 B4+D5:.5 C5+E5:2.5 |"
  Play "Brass", 13, 0.32, "A4+C5:1.5 A4+C5:.5 C5+F5:2 | B4+D5:1.5 B4+D5:.5 D5+G5:1 D5+F5 | B4+E5:3 B4+D5:1 | G#4+B4:3 r:1 |"
  ; The riff again, answered, and a run back to the top.
  Play "Guitar", 17, 0.3, "A4:1 C5:.5 D5 E5:1.5 D5:.5 | E5 G5 E5 D5 C5:1 A4 | C5:1.5 A4:.5 C5 D5 F5:1 | G5:1.5 D5:.5 B4:2 |"
  Play "Guitar", 21, 0.3, "D5:.5 F5 A5 F5 D5 F5 A5:1 | C5:.5 F5 A5 F5 C5 F5 A5:1 | G#5:1 E5 B4 D5 | E5:.5 D5 C5 B4 G#4:1 r |"
  Play "Glockenspiel", 17, 0.07, "A5:1 C6:.5 D6 E6:2 | r:4 | C6:1.5 A5:.5 C6 D6 F6:1 | G6:4 |"

  Play "Organ", 5, 0.07, "A3+C4+E4:4 | A3+C4+E4 | A3+C4+F4 | G#3+B3+E4 |"
  Play "Organ", 9, 0.08, "A3+C4+F4:4 | B3+D4+G4 | C4+E4+G4 | C4+E4+A4 | C4+F4+A4 | B3+D4+G4 | B3+E4+G#4 | B3+D4+G#4 |"
  Play "Organ", 17, 0.07, "A3+C4+E4:4 | A3+C4+E4 | A3+C4+F4 | B3+D4+G4 | A3+D4+F4 | A3+C4+F4 | G#3+B3+E4 | G#3+D4+E4:3 r:1 |"

  Drum "Kick", 1, 24, 0.5, "X.....x.X.x....."
  Drum "HiHat", 1, 24, 0.08, "X.x.X.x.X.x.X.x."
  iBar = 1
  while iBar < 24 do
    Drum "Cymbal", iBar, iBar, 0.09, "X..............."
    Drum "Snare", iBar, iBar + 6, 0.36, "....X.......X..."
    Drum "Snare", iBar + 7, iBar + 7, 0.36, "....X...X.xxXxX."
    iBar += 8
  od
endin
</CsInstruments>
<CsScore>
i "Room"  0 41 0.62 0.16
i "Drive" 0 0
</CsScore>
</CsoundSynthesizer>
