#!/usr/bin/env bash
# Makes the palette bitmaps that ImageMagick and netpbm write by default, and ImageMagick's own
# reading of each as a PPM file, for the BMP reader's tests. Run once where both tools are
# installed; the results are kept in the repository, so the tests need neither tool.
#   tests/files/data/tool_bitmaps/make.sh
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 29 x 17 picture of many colours: gradients for literal runs, a flat block for repeats. An odd
# width exercises the row padding of every depth.
convert -size 29x17 xc:black \
  -channel R -fx 'i/w' -channel G -fx 'j/h' -channel B -fx '((i+j)%5)/4' +channel \
  -fill '#336699' -draw 'rectangle 17,3 28,9' -fill '#cc3300' -draw 'rectangle 0,12 12,16' \
  "$work/many.png"
convert "$work/many.png" +dither -colors 200 -type Palette "$work/colours256.png"
convert "$work/many.png" +dither -colors 16 -type Palette "$work/colours16.png"
convert "$work/many.png" -monochrome "$work/colours2.png"
# Fifteen times larger by pixel replication: more than 64000 pixels, so the reader scales it.
convert "$work/colours256.png" -scale 1500% -type Palette "$work/large.png"

# ImageMagick's defaults: RLE8 for up to 256 colours, 4 bits for 16, 1 bit for 2 (the newest
# header); and the 40-byte header of BMP3.
convert "$work/colours256.png" im_rle8.bmp
convert "$work/colours16.png" im_4bit.bmp
convert "$work/colours2.png" im_1bit.bmp
convert "$work/colours256.png" BMP3:im_rle8_bmp3.bmp
convert "$work/large.png" im_rle8_large.bmp

# netpbm's defaults: uncompressed, as few bits as the colours need, Windows or OS/2 headers.
for colours in 256 16 2; do
  convert "$work/colours$colours.png" "$work/colours$colours.ppm"
done
ppmtobmp -quiet "$work/colours256.ppm" >netpbm_8bit.bmp
ppmtobmp -quiet "$work/colours16.ppm" >netpbm_4bit.bmp
ppmtobmp -quiet "$work/colours2.ppm" >netpbm_1bit.bmp
ppmtobmp -quiet -os2 "$work/colours256.ppm" >netpbm_os2_8bit.bmp
ppmtobmp -quiet -os2 "$work/colours16.ppm" >netpbm_os2_4bit.bmp
ppmtobmp -quiet -os2 "$work/colours2.ppm" >netpbm_os2_1bit.bmp

# What ImageMagick itself reads from each (the large one is checked against the small one it
# was made from, so its reading need not be kept).
for bmp in *.bmp; do
  [ "$bmp" = im_rle8_large.bmp ] && continue
  convert "$bmp" -depth 8 "ppm:${bmp%.bmp}.ppm"
done
convert im_rle8_large.bmp -filter point -sample 29x17! -depth 8 ppm:- | cmp - im_rle8.ppm
