#!/usr/bin/env bash
# Draws the About box's logo, a 190 x 71 JPEG, with ImageMagick. The picture is kept in the
# repository; run this again after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 190x71 gradient:'#fff6d6'-'#e8c25a' \
    -stroke '#8a1c1c' -strokewidth 3 -fill none -draw 'roundrectangle 2,2 187,68 12,12' \
    -stroke none -fill '#8a1c1c' -draw 'circle 36,35 36,13' \
    -fill white -font DejaVu-Sans-Bold -pointsize 30 -annotate +25+46 '?' \
    -fill '#8a1c1c' -font DejaVu-Sans-Bold -pointsize 30 -annotate +68+44 'Vezu' \
    -fill '#20437a' -font DejaVu-Sans -pointsize 10 -annotate +70+60 'quizzes for the class' \
    -quality 92 -strip logo.jpg
