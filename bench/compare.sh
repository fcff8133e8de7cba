#!/usr/bin/env bash
# Viewcon against cp of the same files and against ImageMagick (where it is installed), timed
# side by side by hyperfine in one run per case:
#   - one 320 x 200 BMP converted,
#   - a 4000 x 3000 BMP shrunk to 320 x 200,
#   - a pattern of 1000 320 x 200 BMPs converted.
# It prints the ratios of the mean times (Viewcon's time over the other's: below 1 means Viewcon
# is faster), not absolute times, so the figures carry from one machine to another.
#
# Environment: BUILD_DIR (default build/default, built with the default preset when it is the
# default), CONVERT and MOGRIFY (ImageMagick's programs; the distribution's copies in /usr/bin
# are preferred to whatever else PATH finds), PATTERN_RUNS (runs of the pattern case, default 5).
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$pictures" "$work"
mkdir "$work/copies" "$work/magick"

# ratios CSV: one line per other command, Viewcon's mean over its mean with the uncertainty the
# two standard deviations give.
ratios() {
  awk -F, 'NR > 1 { mean[$1] = $2; sd[$1] = $3; order[++n] = $1 }
    END {
      v = mean["viewcon"]
      for (i = 1; i <= n; ++i) {
        name = order[i]
        if (name == "viewcon") continue
        r = v / mean[name]
        e = r * sqrt((sd["viewcon"] / v) ^ 2 + (sd[name] / mean[name]) ^ 2)
        printf "  viewcon / %-8s %6.2f ± %.2f\n", name, r, e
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
  hyperfine --style none --export-csv "$work/result.csv" "${options[@]}" "${names[@]}" \
    >/dev/null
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
run_case "a pattern of 1000 320 x 200 BMPs to BLK:" --warmup 1 --runs "${PATTERN_RUNS:-5}" -- \
  "$viewcon '$work/pattern/*.bmp' -b" "cp $work/pattern/*.bmp $work/copies/" \
  "${pattern_magick[@]}"
[ -n "$convert" ] || echo "(ImageMagick is not installed: compared with cp only)"
