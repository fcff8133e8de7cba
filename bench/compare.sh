#!/usr/bin/env bash
# Viewcon against cp of the same files and against ImageMagick (where it is installed), timed
# side by side by hyperfine in one run per case:
#   - one 320 x 200 BMP converted,
#   - a 4000 x 3000 BMP shrunk to 320 x 200,
#   - a pattern of 1000 320 x 200 BMPs converted,
#   - one 320 x 200 BMP converted to PNG and that PNG to VGA, against ImageMagick doing the same
#     (PNG to an uncompressed BMP, ImageMagick having no VGA) and against Viewcon's BMP to VGA.
# It prints the ratios of the median times (Viewcon's time over the other's: below 1 means
# Viewcon is faster), not absolute times, so the figures carry from one machine to another. The
# files live in memory (/dev/shm) where it exists, so that the programs are timed, not the disk.
#
# Environment: BUILD_DIR (default build/default, built with the default preset when it is the
# default), CONVERT and MOGRIFY (ImageMagick's programs; the distribution's copies in /usr/bin
# are preferred to whatever else PATH finds), PATTERN_RUNS (runs of the pattern case, default
# 10), BENCH_TMP (where the files are made).
set -euo pipefail
cd "$(dirname "$0")/.."

command -v hyperfine >/dev/null || { echo "compare.sh needs hyperfine" >&2; exit 1; }
build=${BUILD_DIR:-build/default}
if [ -z "${BUILD_DIR:-}" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target viewcon bench_pictures >/dev/null
fi
viewcon=$(realpath "$build/apps/viewcon/viewcon")
pictures=$(realpath "$build/tools/bench_pictures/bench_pictures")

find_tool() {  # find_tool NAME: /usr/bin/NAME, else NAME on PATH, else nothing
  if [ -x "/usr/bin/$1" ]; then echo "/usr/bin/$1"; else command -v "$1" || true; fi
}
convert=${CONVERT:-$(find_tool convert)}
mogrify=${MOGRIFY:-$(find_tool mogrify)}

tmp=${BENCH_TMP:-}
if [ -z "$tmp" ]; then if [ -d /dev/shm ]; then tmp=/dev/shm; else tmp=${TMPDIR:-/tmp}; fi; fi
work=$(mktemp -d -p "$tmp" viewcon-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT
"$pictures" "$work"
mkdir "$work/copies" "$work/magick"

# ratios CSV: one line per other command, Viewcon's median time over its median time. Medians,
# since a shared machine throws in the odd slow run that would pull a mean.
ratios() {
  awk -F, 'NR > 1 { median[$1] = $4; order[++n] = $1 }
    END {
      for (i = 1; i <= n; ++i) {
        name = order[i]
        if (name != "viewcon") printf "  viewcon / %-8s %6.2f\n", name, median["viewcon"] / median[name]
      }
    }' "$1"
}

# run_case TITLE HYPERFINE-OPTIONS... -- VIEWCON CP [IMAGEMAGICK]
run_case() {
  local title=$1
  shift
  local options=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  local names=(-n viewcon "$1" -n cp "$2")
  if [ $# -ge 3 ]; then names+=(-n "${4:-convert}" "$3"); fi
  # hyperfine's warnings about outliers would bury the figures; its errors are shown.
  if ! hyperfine --style none --export-csv "$work/result.csv" "${options[@]}" "${names[@]}" \
      >/dev/null 2>"$work/hyperfine.err"; then
    cat "$work/hyperfine.err" >&2
    exit 1
  fi
  echo "$title"
  ratios "$work/result.csv"
}

# run_named TITLE HYPERFINE-OPTIONS... -- NAME COMMAND [NAME COMMAND]...: the first is Viewcon's.
run_named() {
  local title=$1
  shift
  local options=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  local names=()
  while [ $# -ge 2 ]; do names+=(-n "$1" "$2"); shift 2; done
  if ! hyperfine --style none --export-csv "$work/result.csv" "${options[@]}" "${names[@]}" \
      >/dev/null 2>"$work/hyperfine.err"; then
    cat "$work/hyperfine.err" >&2
    exit 1
  fi
  echo "$title"
  ratios "$work/result.csv"
}

small_magick=()
large_magick=()
pattern_magick=()
if [ -n "$convert" ]; then
  small_magick=("$convert $work/small.bmp $work/magick/small.bmp")
  large_magick=("$convert $work/large.bmp -sample 320x200! $work/magick/large.bmp")
fi
if [ -n "$mogrify" ]; then
  pattern_magick=("$mogrify -path $work/magick -format bmp $work/pattern/*.bmp" mogrify)
fi

run_case "one 320 x 200 BMP to BLK:" -N --warmup 20 -- \
  "$viewcon $work/small.bmp -b" "cp $work/small.bmp $work/copies/small.bmp" "${small_magick[@]}"
run_case "a 4000 x 3000 BMP shrunk to 320 x 200:" -N --warmup 3 -- \
  "$viewcon $work/large.bmp -b -x320 -y200" "cp $work/large.bmp $work/copies/large.bmp" \
  "${large_magick[@]}"
# The shell expands cp's and mogrify's file lists; hyperfine takes the shell's own start-up out.
run_case "a pattern of 1000 320 x 200 BMPs to BLK:" --warmup 1 --runs "${PATTERN_RUNS:-10}" -- \
  "$viewcon '$work/pattern/*.bmp' -b" "cp $work/pattern/*.bmp $work/copies/" \
  "${pattern_magick[@]}"
# PNG: Viewcon's own BMP to VGA is the yardstick of a conversion of the same picture.
"$viewcon" "$work/small.bmp" -p >/dev/null
png_magick=()
png_read_magick=()
if [ -n "$convert" ]; then
  png_magick=(convert "$convert $work/small.bmp $work/magick/small.png")
  png_read_magick=(convert "$convert $work/small.png BMP3:$work/magick/from_png.bmp")
fi
run_named "one 320 x 200 BMP to PNG:" -N --warmup 20 -- \
  viewcon "$viewcon $work/small.bmp -p" bmp-vga "$viewcon $work/small.bmp -v" "${png_magick[@]}"
run_named "one 320 x 200 PNG to VGA:" -N --warmup 20 -- \
  viewcon "$viewcon $work/small.png -v" bmp-vga "$viewcon $work/small.bmp -v" \
  "${png_read_magick[@]}"
[ -n "$convert" ] || echo "(ImageMagick is not installed: compared with cp only)"
