; The call comes in: two paging tones, the station bell, and the dispatcher.
<CsoundSynthesizer>
<CsInstruments>
#include "include/studio.inc"
#include "include/foley.inc"
#include "include/voice.inc"

; An electric bell: its clapper strikes eighteen times a second. p4 level, p5 pitch
instr Gong
  iTime = 0
  while iTime < p3 do
    schedule "Clang", iTime, 0.8, p4, p5
    iTime += 1 / 18
  od
endin
</CsInstruments>
<CsScore>
i "Room"     0    5.4  0.75 0.22
i "Beep"     0    0.5  0.35 682 0.3
i "Beep"     0.5  0.8  0.35 953 0.3
i "Gong"     1.4  1.1  0.55 1080
i "Static"   2.7  0.12 0.25
i "Static"   2.8  1.95 0.04
i "Syllable" 2.88 0.15 0.4 215 235 1 0
i "Syllable" 3.05 0.13 0.3 225 210 0 1
i "Syllable" 3.2  0.26 0.4 240 195 4 2
i "Syllable" 3.62 0.12 0.3 200 205 0 0
i "Syllable" 3.78 0.22 0.4 238 228 2 3
i "Syllable" 4.03 0.12 0.3 205 200 4 4
i "Syllable" 4.18 0.14 0.3 210 215 1 1
i "Syllable" 4.36 0.32 0.4 228 165 2 4
i "Static"   4.75 0.14 0.25
</CsScore>
</CsoundSynthesizer>
