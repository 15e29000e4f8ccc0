#!/usr/bin/env bash
# A tour of every screen of the program, as a pupil walks through it by keyboard and mouse,
# with one screenshot a step: the intro, the menu at rest and rolling, the about box and the
# help, both lesson lists, a theory page, an exercise in each of its states, the viewer with
# each of the five solids in each display option, the cutting plane's sections of the cube
# and the cone, the five regular polyhedra, and a test to its results and its review; then,
# started again with the class journal on, the pupil's screen and the pupil's plate.
#
#   tests/e2e/tour.sh [-b BUILD_DIR] [-g GALLERY_DIR] [-w] [-l LIBRARY] [OUTDIR]
#
# It starts the program of BUILD_DIR (default build/) from its data folder on an Xvfb server of
# its own (1024 x 768, or TOUR_SCREEN=WIDTHxHEIGHT) and writes OUTDIR/NN_what_it_shows.png
# (default build/tour). With -g it also writes small copies of the README's gallery steps to
# GALLERY_DIR. It exits 1, naming the step, when the program dies or a step's picture is blank
# (one colour), and when the program does not end with status 1 through the menu. With -w the
# program is the Windows build's vellomir.exe of BUILD_DIR, run under Wine in a prefix of the
# tour's own. With -l the library is preloaded into the program (and Wine) alone, not into the
# X server or the tools: tests/gl11/README.md runs the tour so under the OpenGL 1.1 profile.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/xvfb.sh"
build=$root/build
gallery=
windows=
preload=
while getopts "b:g:wl:" option; do
  case $option in
    b) build=$(cd "$OPTARG" && pwd) ;;
    g) gallery=$OPTARG ;;
    w) windows=1 ;;
    l) preload=$(realpath "$OPTARG") ;;
    *) echo "usage: $0 [-b BUILD_DIR] [-g GALLERY_DIR] [-w] [-l LIBRARY] [OUTDIR]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
out=${1:-$build/tour}
screen=${TOUR_SCREEN:-1024x768}
width=${screen%x*}
height=${screen#*x}

# The steps shown in the README, and the width of their copies there.
gallery_steps=(intro menu_polyhedra menu_rolling about help lessons_revolution theory_page
               exercise_typing exercise_right exercise_solution viewer_cube_edges_vertices
               viewer_cube_net viewer_cylinder_translucent viewer_sphere_wire_axis viewer_cone_net
               viewer_cube_section_hexagon viewer_cone_section_ellipse test_question test_results
               test_review)
gallery_width=400

for tool in Xvfb xdotool import identify convert; do
  command -v "$tool" >/dev/null || { echo "tour: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done
program=$build/vellomir
[ -z "$windows" ] || program=$build/vellomir.exe
[ -x "$program" ] || { echo "tour: no program in $build (build it first)" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/[0-9][0-9]_*.png
work=$(mktemp -d)

program_pid=
if [ -n "$windows" ]; then
  source "$root/tests/windows/wine_prefix.sh"
  start_wine_prefix "${screen}x24"
  cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    stop_wine_prefix
    rm -rf "$work"
  }
  launcher=(wine "$program")
else
  start_xvfb "${screen}x24"
  cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
  }
  launcher=("$program")
fi
trap cleanup EXIT
if [ -n "$preload" ]; then
  # The 64-bit loader itself: the wine command starts the 32-bit one first, which cannot load
  # a 64-bit library and says so on standard error.
  [ -z "$windows" ] || launcher=("$(command -v wine64 || echo /usr/lib/wine/wine64)" "$program")
  launcher=(env "LD_PRELOAD=$preload" "${launcher[@]}")
fi

# Every tour takes the same test: the test draws its questions and shuffles their options at
# random, and the tours under the OpenGL 1.1 profile are compared step by step with this one.
export VELLOMIR_TEST_SEED=41
# start_program DATA_DIR: the program started from that data folder, its standard error kept.
start_program() {
  (cd "$1" && exec "${launcher[@]}" 2>>"$out/stderr.txt") &
  program_pid=$!
}
: >"$out/stderr.txt"
start_program "$build/data"

step=0
current=start
fail() {
  echo "tour: step $(printf %02d "$step") ($1): $2" >&2
  [ ! -s "$out/stderr.txt" ] || sed 's/^/tour: the program said: /' "$out/stderr.txt" >&2
  exit 1
}
alive() {
  kill -0 "$program_pid" 2>/dev/null || fail "$1" "the program has ended"
}
keys() {
  xdotool key --delay 120 "$@"
}
pointer() {
  xdotool "$@"
}
# pointer_at "X Y": waits up to twenty seconds for the pointer at window pixel (X, Y).
drag_from="320 240"
pointer_at() {
  local x=${1% *} y=${1#* }
  for _ in $(seq 200); do
    [ "$(xdotool getmouselocation --shell | head -2 | tr '\n' ' ')" = "X=$x Y=$y " ] && return 0
    sleep 0.1
  done
  fail "$current" "the pointer did not come to ($x, $y) after the press"
}
# settle [long]: waits until two screenshots a moment apart are the same, so that what the keys
# started has come to rest. A lesson page never rests (its decoration moves on every frame):
# after two seconds the screen is taken as it is. A roll of the menu does come to rest, and the
# next key must not come before it does, however slowly the frames come: "long" waits for it
# up to twenty seconds.
settle() {
  local tries=14
  [ "${1:-}" != long ] || tries=130
  import -window root -depth 8 "ppm:$work/a.ppm"
  for _ in $(seq "$tries"); do
    sleep 0.15
    import -window root -depth 8 "ppm:$work/b.ppm"
    cmp -s "$work/a.ppm" "$work/b.ppm" && return 0
    mv "$work/b.ppm" "$work/a.ppm"
  done
  [ "$tries" -lt 130 ] || fail "$current" "the menu did not come to rest"
}
# changes KEY...: sends the keys and waits until the screen differs from what it showed before
# them, so that what they start has begun, up to twenty seconds.
changes() {
  import -window root -depth 8 "ppm:$work/before.ppm"
  keys "$@"
  for _ in $(seq 130); do
    import -window root -depth 8 "ppm:$work/b.ppm"
    cmp -s "$work/before.ppm" "$work/b.ppm" || return 0
    sleep 0.15
  done
  fail "$current" "the screen did not change after the keys $*"
}
# shot NAME [now|long]: the screen once at rest (see settle), or at once, as NN_NAME.png.
shot() {
  local name=$1
  current=$name
  step=$((step + 1))
  alive "$name"
  case ${2:-} in
    now) ;;
    long) settle long ;;
    *) settle ;;
  esac
  local file
  file=$out/$(printf %02d "$step")_$name.png
  import -window root "$file"
  alive "$name"
  [ "$(identify -format %k "$file")" -gt 1 ] || fail "$name" "the picture is blank"
  echo "tour: $(basename "$file")"
}

# The window is up once it covers the screen.
wait_for_window() {
  for _ in $(seq 200); do
    geometry=$(xdotool search --name '^Vellomir$' getwindowgeometry --shell 2>/dev/null || true)
    case $geometry in *"WIDTH=$width"*"HEIGHT=$height"*) break ;; esac
    alive window
    sleep 0.1
  done
  xdotool mousemove $((width / 2)) $((height / 2))
}
# leave [STDERR]: out through the menu, status 1 and nothing on standard error but STDERR.
leave() {
  local said=${1:-}
  keys Escape
  local status=0
  for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 1 ] || fail exit "the program ended with status $status, not 1"
  [ "$(cat "$out/stderr.txt")" = "$said" ] || fail exit "the program wrote to standard error"
}
wait_for_window

sleep 0.3; shot intro_fading_in now
sleep 2.5; shot intro now

# The main menu: at rest, rolling, each item; the help and the about box.
keys space; shot menu_polyhedra long
changes Down; shot menu_rolling now
shot menu_revolution long
keys Down; shot menu_about_item long
keys Return; shot about
keys Return; shot menu_after_about long
keys Down; shot menu_exit_item long
keys F1; shot help
keys F1; settle long
keys Up; settle long
keys Up; settle long
keys Up; shot menu_back_to_polyhedra long

# The polyhedra: the list, a theory page, an exercise in each of its states.
keys Return; shot lessons_polyhedra
keys Return; shot theory_page
keys Right; shot theory_page_2
keys Right; shot exercise_hint
keys Return; shot exercise_field_open
keys x y; shot exercise_typing
keys Return; shot exercise_wrong
keys Return; shot exercise_kept_selected
# "18", the section's area over √3, typed over the answer kept.
keys 1 8; shot exercise_retyped
keys Return; shot exercise_right
keys F2; shot exercise_solution
keys F2; shot exercise_after_solution
keys Escape Down Down; shot lessons_prism_selected

# The viewer: each solid in each display option. Enter switches the highlighted option, Left and
# Right move the highlight; faces and wire frame take turns.
viewer() {
  local solid=$1 third=$2 fourth=$3
  keys space; shot "viewer_${solid}"
  # A drag as a hand makes it: the press first (the program then takes the pointer to where the
  # last drag left it, and the moves wait until it is there, so that its move does not undo
  # theirs), the moves one after another. The solid's turn follows the pointer's window pixels:
  # from the start at (320, 240) this one turns it by 40 degrees about the upright axis and tilts
  # it 15 degrees less towards the pupil; the next drag starts where it ends.
  pointer mousedown 1; pointer_at "$drag_from"
  pointer mousemove 340 255; sleep 0.1
  pointer mousemove 360 270; sleep 0.1
  pointer mouseup 1
  drag_from="360 270"
  shot "viewer_${solid}_turned"
  keys Right Return; shot "viewer_${solid}_wire"
  keys Right Return; shot "viewer_${solid}_wire_${third}"
  keys Right Return; shot "viewer_${solid}_wire_${third}_${fourth}"
  keys Left Left Left Return; shot "viewer_${solid}_${third}_${fourth}"
  keys Right Right Right Return; shot "viewer_${solid}_${third}"
  keys Left Return Right Return; shot "viewer_${solid}_${fourth}"
  # The net unfolded by its key, and folded back.
  keys n; shot "viewer_${solid}_net"
  keys n; shot "viewer_${solid}_folded"
  keys Left Left Left Escape; shot "page_after_viewer_${solid}"
}
# The cutting plane: a drag to the turn and tilt given, the fifth button switched on (Left from
# the first button, where each visit starts, is the sixth), the wheel turned up to the solid's
# top (the plane stays within the solid), then Home back through the centre; then back to the
# page.
section() {
  local name=$1 x=$2 y=$3
  keys space; shot "viewer_${name}_again"
  pointer mousedown 1; pointer_at "$drag_from"
  pointer mousemove "$((x - 5))" "$((y - 5))"; sleep 0.1
  pointer mousemove "$x" "$y"; sleep 0.3
  pointer mouseup 1
  drag_from="$x $y"
  keys Left Left Return; pointer click --repeat 30 --delay 40 4; shot "viewer_${name}_plane_above"
  keys Home; shot "viewer_${name}"
  keys Escape; shot "page_after_viewer_${name}"
}
keys Return; viewer cube edges vertices
# Turned 45 degrees and tilted so that a long diagonal stands upright: the plane through the
# centre cuts the regular hexagon.
section cube_section_hexagon 365 271
keys Escape Down Return; viewer pyramid edges vertices
# The regular polyhedra: 4 the dodecahedron, 5 the icosahedron with the plane through it.
keys Escape Down Return; shot page_regular_polyhedra
keys space; shot viewer_tetrahedron
keys 4; shot viewer_dodecahedron
keys Right Return; shot viewer_dodecahedron_wire
keys Left Return 5; shot viewer_icosahedron
keys Left Left Return
shot viewer_icosahedron_section
keys Right Escape; shot page_after_viewer_regular_polyhedra
keys Escape; shot lessons_after_regular_polyhedra

# The solids of revolution: their list, the three solids, then their test to the results.
keys Escape; settle long
keys Down; shot menu_revolution_again long
keys Return; shot lessons_revolution
keys Return; viewer cylinder axis translucent
keys Escape Down Return; viewer cone axis translucent
# Tilted 10 degrees less than at the start, the plane through the middle cuts an ellipse.
section cone_section_ellipse 320 300
keys Escape Down Return; viewer sphere axis translucent
keys Escape; shot lessons_sphere_selected
keys q; shot test_question
keys Down; shot test_second_option
for _ in $(seq 9); do keys Return; done
shot test_question_10
keys Return; shot test_results
# The review of the run: its first questions, scrolled down one, and back to the results.
changes F2; shot test_review
changes Down; shot test_review_scrolled
changes Escape; shot test_results_after_review
keys Escape; shot lessons_after_test
keys Escape; shot menu_at_the_end long

leave

# With the class journal on (the Linux program, whose settings.ini is its data folder's): a data
# folder of its own names a journal folder holding class lists, one of them a class of 35. The
# pupil's screen after the intro, the classes narrowed by the first letters typed (the first that matches selected), the names
# scrolled, the plate on the menu and the lesson list, «Сменить ученика» and the name field for
# whoever the lists do not hold; the steps above are the same with the journal off.
if [ -z "$windows" ]; then
  mkdir -p "$work/data" "$work/state" "$work/journal/классы"
  ln -s "$build/data/images" "$work/data/images"
  ln -s "$build/data/geometry" "$work/data/geometry"
  printf '[journal]\r\nfolder = %s\r\n' "$work/journal" >"$work/data/settings.ini"
  printf 'Белов Борис\r\nГромова Ева\r\n' >"$work/journal/классы/10Б.txt"
  printf 'Яковлев Ян\r\n' >"$work/journal/классы/11А.txt"
  printf 'Андреев Андрей\nБорисова Белла\nВасильев Василий\nГалкина Галина\nДенисов Денис\nЕвсеева Елена\n' \
    >"$work/journal/классы/10А.txt"
  for n in $(seq 29); do printf 'Ученикова Ученица %02d\n' "$n"; done >>"$work/journal/классы/10А.txt"
  # The installation's id is made in a state folder of the tour's own.
  export XDG_STATE_HOME=$work/state
  : >"$out/stderr.txt"
  start_program "$work/data"
  wait_for_window
  sleep 2.5; keys space; shot journal_classes
  keys 1 0; shot journal_classes_narrowed
  keys Return; shot journal_names
  keys Page_Down Page_Down Down; shot journal_names_scrolled
  keys Return; shot journal_menu_plate long
  keys Return; shot journal_lessons_plate
  keys F3; shot journal_change_pupil
  keys End Return; shot journal_name_field
  keys Escape Escape; shot journal_lessons_again
  keys Escape; shot journal_menu_again long
  # The program names the settings file it read, and says nothing else.
  leave "Vellomir: settings read from $work/data/settings.ini (UTF-8)"
fi
echo "tour: $step steps in $out, the program ended with status 1"

if [ -n "$gallery" ]; then
  mkdir -p "$gallery"
  for name in "${gallery_steps[@]}"; do
    # One of the two patterns never matches, and ls then ends with status 2: not a fault here.
    file=$(ls "$out"/[0-9][0-9]_"$name".png "$out"/[0-9][0-9][0-9]_"$name".png 2>/dev/null || true)
    convert "$file" -resize "${gallery_width}x" -colors 128 -strip "$gallery/$name.png"
  done
  echo "tour: ${#gallery_steps[@]} gallery pictures in $gallery"
fi
