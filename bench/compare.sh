#!/usr/bin/env bash
# Viewcon against cp of the same files and against ImageMagick (where it is installed), timed
# side by side by hyperfine:
#   - one 320 x 200 BMP converted,
#   - a 4000 x 3000 BMP shrunk to 320 x 200,
#   - a pattern of 1000 320 x 200 BMPs converted,
#   - one 320 x 200 BMP converted to PNG and that PNG to VGA, against ImageMagick doing the same
#     (PNG to an uncompressed BMP, ImageMagick having no VGA) and against Viewcon's BMP to VGA.
# The commands of a case take turns round by round (a few runs of each per round, the order
# reversed every other round), so that a burst of load on a shared machine lands on all of them
# rather than on whichever ran then. Each round gives the ratio of the median times (Viewcon's
# time over the other's: below 1 means Viewcon is faster); the script prints the median of those
# ratios and their range over the rounds, not absolute times, so the figures carry from one
# machine to another. The files live in memory (/dev/shm) where it exists, so that the programs
# are timed, not the disk.
#
# Environment: BUILD_DIR (default build/default, built with the default preset when it is the
# default), CONVERT and MOGRIFY (ImageMagick's programs; the distribution's copies in /usr/bin
# are preferred to whatever else PATH finds), ROUNDS (rounds per case, default 10), BENCH_TMP
# (where the files are made). hyperfine is installed when it is missing, as scripts/deps does.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v hyperfine >/dev/null; then
  source scripts/deps
  pixtor_install_packages hyperfine
fi
rounds=${ROUNDS:-10}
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

# round_ratios CSV: one line per other command, "NAME RATIO", Viewcon's median time in this
# round over its median. Medians, since a shared machine throws in the odd slow run.
round_ratios() {
  awk -F, 'NR > 1 { median[$1] = $4; order[++n] = $1 }
    END {
      for (i = 1; i <= n; ++i) {
        if (order[i] != "viewcon") printf "%s %.6f\n", order[i], median["viewcon"] / median[order[i]]
      }
    }' "$1"
}

# summary FILE: for each other command, the median of its rounds' ratios and their range.
summary() {
  sort -k1,1 -k2,2g "$1" | awk '
    function report() {
      m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "  viewcon / %-8s %6.2f  (%.2f to %.2f over %d rounds)\n", name, m, v[1], v[n], n
    }
    $1 != name { if (n) report(); name = $1; n = 0 }
    { v[++n] = $2 }
    END { if (n) report() }'
}

# run_case TITLE HYPERFINE-OPTIONS... -- VIEWCON CP [IMAGEMAGICK [NAME]]: Viewcon against cp and,
# where given, ImageMagick (named NAME, "convert" when none is given).
run_case() {
  local title=$1
  shift
  local options=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  local pairs=(viewcon "$1" cp "$2")
  if [ $# -ge 3 ]; then pairs+=("${4:-convert}" "$3"); fi
  run_named "$title" "${options[@]}" -- "${pairs[@]}"
}

# run_named TITLE HYPERFINE-OPTIONS... -- NAME COMMAND [NAME COMMAND]...: the first is Viewcon's.
# The commands take turns round by round, in reversed order every other round.
run_named() {
  local title=$1
  shift
  local options=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  local names=()
  while [ $# -ge 2 ]; do names+=(-n "$1" "$2"); shift 2; done
  local reversed=()
  local i
  for ((i = ${#names[@]} - 3; i >= 0; i -= 3)); do
    reversed+=("${names[@]:i:3}")
  done
  : >"$work/ratios"
  local round
  for round in $(seq "$rounds"); do
    local order=("${names[@]}")
    if [ $((round % 2)) -eq 0 ]; then order=("${reversed[@]}"); fi
    if ! hyperfine --style none --export-csv "$work/result.csv" "${options[@]}" "${order[@]}" \
        >/dev/null 2>"$work/hyperfine.err"; then
      cat "$work/hyperfine.err" >&2
      exit 1
    fi
    round_ratios "$work/result.csv" >>"$work/ratios"
  done
  echo "$title"
  summary "$work/ratios"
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

run_case "one 320 x 200 BMP to BLK:" -N --warmup 3 --runs 10 -- \
  "$viewcon $work/small.bmp -b" "cp $work/small.bmp $work/copies/small.bmp" "${small_magick[@]}"
run_case "a 4000 x 3000 BMP shrunk to 320 x 200:" -N --warmup 1 --runs 3 -- \
  "$viewcon $work/large.bmp -b -x320 -y200" "cp $work/large.bmp $work/copies/large.bmp" \
  "${large_magick[@]}"
# The shell expands cp's and mogrify's file lists; hyperfine takes the shell's own start-up out.
run_case "a pattern of 1000 320 x 200 BMPs to BLK:" --runs 1 -- \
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
run_named "one 320 x 200 BMP to PNG:" -N --warmup 3 --runs 10 -- \
  viewcon "$viewcon $work/small.bmp -p" bmp-vga "$viewcon $work/small.bmp -v" "${png_magick[@]}"
run_named "one 320 x 200 PNG to VGA:" -N --warmup 3 --runs 10 -- \
  viewcon "$viewcon $work/small.png -v" bmp-vga "$viewcon $work/small.bmp -v" \
  "${png_read_magick[@]}"
[ -n "$convert" ] || echo "(ImageMagick is not installed: compared with cp only)"
