#!/usr/bin/env bash
# The tour of every screen (tests/e2e/tour.sh) twice at one screen size: as the machine's GL
# draws it and under the OpenGL 1.1 profile (tests/gl11/README.md), each step's pictures then
# compared by their structure: both shrunk to a grid of cell averages, the cells whose colour
# differs noticeably counted. A white screen, a missing picture or a page that is not there
# differs in most cells; the same screen drawn with pictures scaled to powers of two and down
# to 1024 pixels differs in few.
#
#   tests/gl11/gl11_tour.sh [-w] [-c] [-p PLAIN_TOUR] BUILD_DIR PROFILE_LIBRARY SCREEN OUTDIR
#
# With -w both tours run the Windows program of BUILD_DIR under Wine; with -p the pictures of a
# tour already taken without the profile (the test suite's own tour) stand for the first; with
# -c no tour runs and the pictures already in OUTDIR are compared. SCREEN is WIDTHxHEIGHT.
# The tours' pictures are kept in OUTDIR/plain and OUTDIR/gl11; it exits 1 naming every step
# that differs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
windows=()
compare_only=
plain_tour=
while [ $# -gt 0 ]; do
  case $1 in
    -w) windows=(-w); shift ;;
    -c) compare_only=1; shift ;;
    -p) plain_tour=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -eq 4 ] || { echo "usage: $0 [-w] [-c] [-p PLAIN_TOUR] BUILD_DIR PROFILE_LIBRARY SCREEN OUTDIR" >&2; exit 2; }
build=$1 profile=$2 screen=$3 out=$4

# The grid (cells), how far a cell's average may move per channel (percent of full scale) and
# how many cells of a hundred may move further before two pictures are not the same screen.
# The rows of a lesson page's turning decoration (the top and bottom eighths and less) are left
# out: the two tours take a page at different moments of its turn.
grid=64x40
kept_rows=84%
fuzz=12%
most_moved_percent=4
# Steps taken at a moment, not at rest: the intro's fade and the menu's roll, which stand
# where the frame loop's timing leaves them.
moving=(intro_fading_in menu_rolling)

mkdir -p "$out"
rm -f "$out/moved-cells.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$plain_tour" ] && [ -z "$compare_only" ]; then
  ls "$plain_tour"/[0-9][0-9]_*.png >/dev/null 2>&1 ||
    { echo "gl11 tour: no tour pictures in $plain_tour" >&2; exit 1; }
  rm -rf "$out/plain"
  mkdir -p "$out/plain"
  cp "$plain_tour"/[0-9][0-9]_*.png "$out/plain"/
elif [ -z "$compare_only" ]; then
  TOUR_SCREEN=$screen "$root/tests/e2e/tour.sh" "${windows[@]}" -b "$build" "$out/plain" >"$out/plain.log" 2>&1 ||
    { cat "$out/plain.log" >&2; echo "gl11 tour: the tour without the profile failed" >&2; exit 1; }
fi
if [ -z "$compare_only" ]; then
  TOUR_SCREEN=$screen "$root/tests/e2e/tour.sh" "${windows[@]}" -l "$profile" -b "$build" "$out/gl11" >"$out/gl11.log" 2>&1 ||
    { cat "$out/gl11.log" >&2; echo "gl11 tour: the tour under the profile failed" >&2; exit 1; }
fi

cells=$(( ${grid%x*} * ${grid#*x} ))
faults=0
compared=0
for plain in "$out"/plain/[0-9][0-9]_*.png; do
  name=$(basename "$plain")
  step=${name#[0-9][0-9]_}
  step=${step%.png}
  profiled=$out/gl11/$name
  [ -f "$profiled" ] || { echo "gl11 tour: $name missing under the profile" >&2; faults=$((faults + 1)); continue; }
  for skip in "${moving[@]}"; do [ "$step" != "$skip" ] || continue 2; done
  for picture in "$plain" "$profiled"; do
    convert "$picture" -gravity center -crop "100%x$kept_rows+0+0" +repage -filter Box -resize "$grid!" \
      "$work/$([ "$picture" = "$plain" ] && echo a || echo b).ppm"
  done
  moved=$(compare -metric AE -fuzz "$fuzz" "$work/a.ppm" "$work/b.ppm" null: 2>&1 || true)
  moved=${moved%%.*}
  compared=$((compared + 1))
  echo "$name $moved" >>"$out/moved-cells.txt"
  if ! [[ $moved =~ ^[0-9]+$ ]] || [ $((moved * 100)) -gt $((most_moved_percent * cells)) ]; then
    echo "gl11 tour: $name differs under the profile in $moved of $cells cells" >&2
    faults=$((faults + 1))
  fi
done
[ "$compared" -gt 0 ] || { echo "gl11 tour: no steps compared" >&2; exit 1; }
[ "$faults" -eq 0 ] || exit 1
echo "gl11 tour: $compared steps at $screen the same under the profile"
