#!/usr/bin/env bash
# Draws the pictures of the help pages with ImageMagick. They are kept in the repository;
# run this again after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans
bold=DejaVu-Sans-Bold

convert -depth 8 -size 420x64 gradient:'#8a1c1c'-'#e0a040' \
    -font "$bold" -pointsize 30 -fill white -annotate +18+44 'Vezu' \
    -font "$font" -pointsize 13 -fill '#fff6d6' -annotate +120+40 'Classroom quizzes, one question at a time' \
    banner.png

convert -depth 8 -size 300x70 xc:white -stroke '#20437a' -strokewidth 2 -fill '#eef3fb' \
    -draw 'roundrectangle 2,2 297,67 10,10' -stroke none \
    -font "$font" -pointsize 16 -fill '#1d2433' -annotate +16+42 'Time Left:' \
    -font "$bold" -pointsize 30 -fill '#0000ff' -annotate +120+46 '30' \
    -font "$bold" -pointsize 30 -fill '#ff0000' -annotate +200+46 '9' \
    -font "$font" -pointsize 11 -fill '#6b6b6b' -annotate +180+62 'last ten seconds' \
    countdown.png

bands=(
  'Brilliant 90 #2e7d32'
  'Good 75 #6a9a1f'
  'Fair 55 #c9a227'
  'NotBad 40 #d9822b'
  'TryAgain 0 #b23a3a'
)
args=()
y=8
for band in "${bands[@]}"; do
  read -r name from colour <<<"$band"
  width=$(( (100 - from) * 2 + 80 ))
  args+=(-fill "$colour" -draw "rectangle 110,$y $((110 + width)),$((y + 22))"
         -fill '#1d2433' -annotate +8+$((y + 17)) "$name"
         -fill white -annotate +$((116))+$((y + 17)) "from $from%")
  y=$((y + 30))
done
convert -depth 8 -size 420x160 xc:white -font "$font" -pointsize 14 "${args[@]}" bands.png

convert -depth 8 -size 360x150 xc:'#f4f1e6' -font "$font" -pointsize 13 -fill '#1d2433' \
    -annotate +12+24 'Question: Which city is the capital of France?' \
    -annotate +30+52 'Answer 1: Lyon' -annotate +30+74 'Answer 2: Paris' \
    -annotate +30+96 'Answer 3: Nice' -annotate +30+118 'Answer 4: Lille' \
    -font "$bold" -fill '#8a1c1c' -annotate +12+142 'Correct Answer: Paris' \
    paper.png
