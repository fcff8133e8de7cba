#!/usr/bin/env bash
# Makes PNG files as ImageMagick writes them (palettes of 8, 4, 2 and 1 bits, grey, interlaced,
# true colour) and ImageMagick's own reading of each as a PPM file, for the PNG reader's tests.
# Run once where ImageMagick is installed; the results are kept in the repository, so the tests
# need no tool.
#   tests/files/data/tool_pngs/make.sh
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 29 x 17 picture of many colours, as for the bitmaps of the BMP reader's tests.
convert -size 29x17 xc:black \
  -channel R -fx 'i/w' -channel G -fx 'j/h' -channel B -fx '((i+j)%5)/4' +channel \
  -fill '#336699' -draw 'rectangle 17,3 28,9' -fill '#cc3300' -draw 'rectangle 0,12 12,16' \
  "$work/many.png"
convert "$work/many.png" +dither -colors 200 PNG8:im_png8.png
convert "$work/many.png" +dither -colors 16 -depth 4 -define png:bit-depth=4 PNG8:im_depth4.png
convert "$work/many.png" +dither -colors 4 -define png:bit-depth=2 PNG8:im_2bit.png
convert "$work/many.png" -monochrome -define png:bit-depth=1 PNG8:im_1bit.png
convert "$work/many.png" -colorspace gray -define png:color-type=0 -define png:bit-depth=8 \
  im_grey8.png
convert "$work/many.png" -colorspace gray -depth 4 -define png:color-type=0 \
  -define png:bit-depth=4 im_grey4.png
convert "$work/many.png" +dither -colors 200 -interlace PNG PNG8:im_interlaced.png
# Refused: true colour, 16-bit grey.
convert "$work/many.png" -define png:color-type=2 PNG24:im_truecolour.png
convert "$work/many.png" -colorspace gray -depth 16 -define png:color-type=0 im_grey16.png
# Fifteen times larger by pixel replication: more than 64000 pixels, so the reader scales it;
# plain and interlaced.
convert im_png8.png -scale 1500% PNG8:im_large.png
convert im_png8.png -scale 1500% -interlace PNG PNG8:im_large_interlaced.png

# What ImageMagick itself reads from each of the small ones.
for png in im_png8 im_depth4 im_2bit im_1bit im_grey8 im_grey4 im_interlaced; do
  convert "$png.png" -depth 8 "ppm:$png.ppm"
done
