#!/usr/bin/env bash
# Makes every sound of the game from scratch: synthesised effects with sox, spoken voices with
# espeak-ng, all encoded to MP3 with lame. The results are committed under assets/mp3/ so the
# game does not need these tools; run this again after changing a recipe.
#   Needs: sox, espeak-ng, lame (Debian packages of the same names).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="$ROOT/assets/mp3"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT/voice" "$OUT/sfx"

RATE=44100
encode() {  # wav mp3
    lame --quiet -m m -b 96 --resample 44.1 "$1" "$2"
}
fx() {  # name sox-synth-and-effects...
    local name="$1"; shift
    sox -n -r $RATE -c 1 -b 16 "$WORK/$name.wav" "$@"
    encode "$WORK/$name.wav" "$OUT/sfx/$name.mp3"
}
voice() {  # name pitch speed text
    local name="$1" pitch="$2" speed="$3" text="$4"
    espeak-ng -v en-us+f3 -p "$pitch" -s "$speed" -a 180 -w "$WORK/$name.raw.wav" "$text"
    # A little brightness and a short room tail make the voice sit well over the effects.
    sox "$WORK/$name.raw.wav" -r $RATE -c 1 -b 16 "$WORK/$name.wav" \
        gain -8 highpass 120 treble +4 reverb 20 50 40 norm -1
    encode "$WORK/$name.wav" "$OUT/voice/$name.mp3"
}

# --- Voices -------------------------------------------------------------------------------
voice voice_go1 60 170 "Go!"
voice voice_go2 70 160 "Let's go!"
voice voice_start 55 160 "Start!"
voice voice_awesome1 70 150 "Awesome!"
voice voice_awesome2 60 140 "Awesome!"
voice voice_awesome3 80 160 "That was awesome!"
voice voice_great1 65 150 "Great!"
voice voice_great2 75 150 "Great job!"
voice voice_keepGoing1 60 160 "Keep going!"
voice voice_keepGoing2 70 160 "Don't stop now!"
voice voice_keepGoing3 55 165 "Keep it up!"
voice voice_keepGoing4 65 160 "On to the next one!"
voice voice_newHighScore1 70 150 "New high score!"
voice voice_newHighScore2 60 145 "A new record!"
voice voice_newHighScore3 75 155 "New best score!"
voice voice_achievementUnlocked1 65 155 "Achievement unlocked!"
voice voice_achievementUnlocked2 70 150 "Well done!"
voice voice_achievementUnlocked3 60 155 "You did it!"
voice voice_powerup1 70 160 "Power up!"
voice voice_powerup2 60 155 "Power up ready!"

# --- Effects ------------------------------------------------------------------------------
fx buttonClick synth 0.05 sine 1400 sine 2100 fade q 0.002 0.05 0.04 gain -6
fx marbleShot synth 0.18 sine 900-300 fade q 0.005 0.18 0.12 gain -4
fx ricochet synth 0.09 triangle 1800-1200 fade q 0.002 0.09 0.07 gain -7
fx marbleFail synth 0.45 square 400-90 gain -10 lowpass 1800 fade q 0.01 0.45 0.3 gain -2
fx swap synth 0.16 sine 500-1000 fade q 0.005 0.16 0.08 gain -6
fx newPowerup synth 0.5 sine 660-1320 sine 990-1980 tremolo 18 60 fade q 0.01 0.5 0.2 gain -8
fx bomb synth 0.9 brownnoise gain -8 lowpass 700 synth 0.9 sine mix 60-30 fade q 0.005 0.9 0.7 gain -2
fx radius synth 0.7 pinknoise bandpass 2500 800 tremolo 30 80 fade q 0.01 0.7 0.4 gain -6
fx rainbow synth 0.8 sine 523-1047 sine 659-1319 sine 784-1568 fade q 0.01 0.8 0.4 gain -9
fx newWave synth 0.6 sine 392-784 sine 494-988 fade q 0.02 0.6 0.3 gain -8
fx achievementUnlocked synth 0.7 sine 784 sine 1175 tremolo 6 40 fade q 0.01 0.7 0.4 gain -8
fx ambiance synth 8 brownnoise synth 8 sine mix 110 gain -18 lowpass 400 tremolo 0.2 60 \
   fade q 0.5 8 0.5 gain -16

# A completed wave: a short rising arpeggio.
for note in 523 659 784 1047; do
    sox -n -r $RATE -c 1 -b 16 "$WORK/lc_$note.wav" synth 0.14 sine $note sine $((note * 2)) fade q 0.005 0.14 0.08
done
sox "$WORK"/lc_523.wav "$WORK"/lc_659.wav "$WORK"/lc_784.wav "$WORK"/lc_1047.wav "$WORK/levelComplete.wav" gain -8
encode "$WORK/levelComplete.wav" "$OUT/sfx/levelComplete.mp3"

# Game over: a falling phrase, about 2.5 s (the game-over screen follows after two thirds of it).
for note in 392 330 262 196; do
    sox -n -r $RATE -c 1 -b 16 "$WORK/go_$note.wav" synth 0.6 triangle $note fade q 0.01 0.6 0.3
done
sox "$WORK"/go_392.wav "$WORK"/go_330.wav "$WORK"/go_262.wav "$WORK"/go_196.wav "$WORK/gameOver.wav" reverb 30 gain -6
encode "$WORK/gameOver.wav" "$OUT/sfx/gameOver.mp3"

# Landings that remove nothing: dull knocks that climb a little with each repeat.
i=1
for freq in 220 247 277 311 349 392; do
    fx "hit$i" synth 0.12 sine $freq-$((freq / 2)) lowpass 1200 fade q 0.002 0.12 0.1 gain -5
    i=$((i + 1))
done

# Combinations: a bright chime whose pitch rises with each chained combination.
i=1
for freq in 523 587 659 740 831 932; do
    fx "combine$i" synth 0.35 sine $freq sine $((freq * 3 / 2)) fade q 0.005 0.35 0.3 gain -7
    i=$((i + 1))
done

python3 "$ROOT/tools/sounds/write_asset_list.py"
echo "Sounds written to $OUT and listed in assets/xml/assets.xml"
