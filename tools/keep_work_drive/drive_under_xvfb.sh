#!/usr/bin/env bash
# Pixtor keeps the user's work and puts it where the user expects, in a real window: each case
# starts Pixtor on a private Xvfb display in a fresh directory of its own, drives it with real
# clicks (held 60 to 250 ms), drags and typing, compares every file of the directory before and
# after (content, and whether it was written at all), and ends with Alt-X, checking whether the
# quit question appears. Message windows and windows are recognised by their title bars, read
# glyph by glyph with the interface font (screen_probe.py); the fixtures and the saved files are
# read from the file layouts (picture_files.py). One PASS or FAIL line a case, with what
# differed; status 1 when any case failed.
#
# Usage: tools/keep_work_drive/drive_under_xvfb.sh BUILD_DIR [OUT_DIR [CASE...]]
# CASE names run only those cases. Needs Xvfb, xdotool, ImageMagick (import, convert), python3.
set -uo pipefail

build=$(cd "${1:?"usage: $0 BUILD_DIR [OUT_DIR [CASE...]]"}" && pwd)
out=${2:-$(mktemp -d)}
shift $(($# < 2 ? $# : 2))
only=("$@")
here=$(cd "$(dirname "$0")" && pwd)
pixtor=$build/apps/pixtor/pixtor
mkdir -p "$out"
out=$(cd "$out" && pwd)
scale=2
export SCALE=$scale PX_FONT=$build/apps/pixtor/px.fnt
source "$here/../xvfb_drive_common.sh"
xvfb_start "$out/xvfb.log"

probe() { WIN_X=$X WIN_Y=$Y python3 "$here/screen_probe.py" "$@"; }
pictures() { python3 "$here/picture_files.py" "$@"; }

# --- Hands: picture coordinates, as the common helpers take them. ---
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.1; }
tap() { at "$1" "$2"; click; sleep 0.25; }
rtap() { click 3; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.25; }
drag() {  # X1 Y1 X2 Y2: pressed, moved in eight steps, released
  at "$1" "$2"
  xdotool mousedown 1
  sleep 0.1
  local k
  for k in 1 2 3 4 5 6 7 8; do at $(($1 + ($3 - $1) * k / 8)) $(($2 + ($4 - $2) * k / 8)); done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}
# The pointer out of the way of what is read off the screen: the bottom-right corner.
park() { at 318 198; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$case-$1.png"; }

# --- Results: every check prints a line; a case fails when any of its checks did. ---
failures=0
case_problems=()
ok() { echo "  ok   $*"; }
fail() { echo "  FAIL $*"; case_problems+=("$*"); }
expect() {  # WHAT COMMAND...: COMMAND's output says what differed
  local said
  if said=$("${@:2}" 2>&1); then ok "$1${said:+ ($said)}"; else fail "$1: ${said:-failed}"; fi
}
# A state the case must reach to go on; on a time-out a screenshot shows where it stood.
see() {  # WHAT CHECK...
  local said
  said=$(probe wait 6 "${@:2}") && return 0
  shot "stuck-${1// /_}"
  fail "$1 did not show: $said"
  return 1
}

# The windows by their place, width and title.
menu_bar=(window 0 0 315 "              Pixtor Animator")
file_window=(window 0 0 320 " File menu")
about=(window 80 50 160 "          About" noclock)
question=(question)
editor=(window 0 120 315 " Editor")
blocks=(window 0 170 315 " Bloks manipulator")
replace=(window 0 160 315 " Colour Replace")
palette_editor=(window 25 50 265 " Palette editor")
font_editor=(window 60 50 200 " Font editor")
error_title=" Ошибка"

# --- Files: name, inode and time of change, and a hash of the content, of every file of the
# case's directory but kelvo.ini (which Pixtor writes as it ends). ---
files_state() {
  (cd "$work" && find . -type f ! -name kelvo.ini -printf '%P\n' | LC_ALL=C sort |
    while read -r f; do
      echo "$f $(stat -c '%i:%y' "$f" | tr ' ' _) $(sha256sum <"$f" | cut -c1-16)"
    done)
}
# What happened between two states, one "new NAME", "removed NAME", "changed NAME" (other
# bytes) or "rewritten NAME" (written again with the same bytes) a line.
files_diff() {
  awk 'NF == 0 { next }
       NR == FNR { stamp[$1] = $2; hash[$1] = $3; next }
       !($1 in hash) { print "new " $1; next }
       $3 != hash[$1] { print "changed " $1 }
       $3 == hash[$1] && $2 != stamp[$1] { print "rewritten " $1 }
       { delete hash[$1] }
       END { for (f in hash) print "removed " f }' <(echo "$1") <(echo "$2") | LC_ALL=C sort
}
# Waits up to SECONDS for a file of the directory to change, then for a moment more.
wait_disk() {  # STATE SECONDS
  local _
  for _ in $(seq $((10 * $2))); do
    [ "$(files_state)" != "$1" ] && { sleep 0.3; return 0; }
    sleep 0.1
  done
  return 1
}
expect_files() {  # WHAT STATE EXPECTED...: the changes since STATE are exactly EXPECTED
  local got want
  got=$(files_diff "$2" "$(files_state)" | paste -sd, -)
  want=$(printf '%s\n' "${@:3}" | sed '/^$/d' | LC_ALL=C sort | paste -sd, -)
  if [ "$got" = "$want" ]; then ok "$1 (${got:-no file written})"; else
    fail "$1: ${got:-no file written}, expected ${want:-no file written}"
  fi
}

# --- Pixtor. ---
start_pixtor() {  # [ARGUMENT]: started in the case's directory; with no argument the About
  app_start "$work" "$out/$case.out" "$pixtor" "$@"  # window greets and is closed
  if [ $# -eq 0 ]; then see "the About window" "${about[@]}" || return 1; key Escape; fi
  see "the menu bar" "${menu_bar[@]}"
}
open_file() { tap 15 18; see "the File window" "${file_window[@]}"; }
close_file() { key Escape; see "the menu bar after the File window" "${menu_bar[@]}"; }
close_file_box() { tap 311 7; see "the menu bar after the File window's box" "${menu_bar[@]}"; }
# The File window's name field emptied and NAME typed; the next click keeps it.
type_name() {
  tap 100 51
  key End
  local backspaces
  read -ra backspaces <<<"$(printf 'BackSpace %.0s' $(seq 20))"
  xdotool key --delay 20 "${backspaces[@]}"
  xdotool type --delay 40 "$1"
  sleep 0.2
}
file_new() { tap 113 69; }
file_load() { tap 113 84; }
file_save() { tap 113 99; }
# NAME STATE: the File window opened, NAME saved, the write waited for (against STATE), closed.
save_as() {
  open_file || return 1
  type_name "$1"; file_save
  wait_disk "$2" 4
  close_file
}
# The Palette editor opened and Red of colour 10 raised from 21 to 24 with its arrow.
palette_red_up_three() {
  tap 142 18; see "the Palette editor" "${palette_editor[@]}" || return 1
  tap 205 70; tap 205 70; tap 205 70                  # Red's up arrow
  tap 60 80                                           # beside the spinner: its run ends
  see "Red at 24" reads 171 66 24
}
# A line drawn in the Editor, which is then closed: unsaved work.
draw_line() {
  tap 43 18; see "the Editor" "${editor[@]}" || return 1
  tap 43 138                                          # Line
  drag 40 40 200 100
  rtap
  see "the Editor after the line" "${editor[@]}" || return 1
  key Escape; see "the menu bar after the Editor" "${menu_bar[@]}"
}
message_shown() {  # TEXT: the message window " Ошибка" with TEXT, then dismissed with Enter
  park
  if probe wait 4 message "$error_title" "$1" >/dev/null; then
    shots=$((shots + 1)); shot "message-$shots"
    ok "the message \"$1\" showed"
  else
    shot "no-message"
    fail "no message \"$1\": $(probe check message "$error_title" "$1")"
    return 0
  fi
  key Return
}
# Alt-X, and whether the quit question comes: "asks" or "quits" as expected. A question is
# answered "No" (Pixtor ends), or Esc with "back" (Pixtor goes on).
quit_check() {  # asks|quits [back]
  local want=$1 answer=${2:-no} seen status
  if app_ended; then
    fail "Pixtor had ended before Alt-X (see $out/$case.out)"
    app_pid=
    return 1
  fi
  park
  xdotool key alt+x
  seen=$(probe quit "$app_pid" 6)
  [ "$seen" = asked ] && shot question
  case $want/$seen in
    asks/asked) ok "Alt-X asked the quit question" ;;
    quits/ended) ok "Alt-X quit without the question" ;;
    asks/ended) fail "Alt-X quit without the question, with work unsaved" ;;
    quits/asked) fail "Alt-X asked the quit question, where nothing was unsaved" ;;
    *) fail "after Alt-X Pixtor neither ended nor asked" ;;
  esac
  if [ "$seen" = asked ]; then
    if [ "$answer" = back ]; then
      key Escape
      see "the menu bar after Esc in the question" "${menu_bar[@]}"
      return
    fi
    tap 204 100                                         # No
  fi
  [ "$answer" = back ] && { fail "Pixtor ended where the case goes on"; return 1; }
  if app_wait_end 50; then
    wait "$app_pid"; status=$?
    [ "$status" -eq 0 ] || fail "Pixtor ended with status $status"
  else
    fail "Pixtor did not end"
  fi
  app_pid=
}
# The question of a Load or New over unsaved work, answered with ANSWER (esc, yes or no).
answer_question() {  # WHAT ANSWER
  park
  if ! probe wait 3 "${question[@]}" >/dev/null; then
    shot "no-question-$2"
    fail "$1 did not ask about the unsaved work"
    return 1
  fi
  shots=$((shots + 1)); shot "question-$shots"
  ok "$1 asked about the unsaved work"
  case $2 in
    esc) key Escape ;;
    yes) tap 114 100 ;;
    no) tap 204 100 ;;
  esac
  see "the File window after \"$2\"" "${file_window[@]}"
}
screen_is() {  # WHAT CHECK...: the picture on the screen, below the menu bar
  park
  expect "$1" probe check "${@:2}"
}

# --- The cases. ---

# Red of colour 10 three steps up, the window closed: the change is the picture's palette.
case_palette_close_keeps() {
  pictures bmp8 "$work/pic.bmp" stripes
  cp "$work/pic.bmp" "$out/$case-pic.bmp"
  local before; before=$(files_state)
  start_pixtor pic.bmp || return 1
  palette_red_up_three || return 1
  shot edited
  tap 281 57                                          # the close box
  see "the menu bar after the Palette editor" "${menu_bar[@]}" || return 1
  quit_check asks back || return 1
  save_as out.bmp "$before" || return 1
  quit_check quits
  expect_files "Save wrote out.bmp" "$before" "new out.bmp"
  [ -f "$work/out.bmp" ] &&
    expect "out.bmp holds the raised red" \
      pictures palette-is "$work/out.bmp" "$out/$case-pic.bmp" 10 r 3
}

# An edit, Undo, a pick of colour 20, the window closed: the palette as it was.
case_palette_undo() {
  pictures bmp8 "$work/pic.bmp" stripes
  cp "$work/pic.bmp" "$out/$case-pic.bmp"
  local before; before=$(files_state)
  start_pixtor pic.bmp || return 1
  palette_red_up_three || return 1
  tap 273 69                                          # Undo
  park
  expect "Undo shows Red at 21 again" probe check reads 171 66 21
  tap 111 113                                         # colour 20 on the strip
  shot picked
  tap 281 57
  see "the menu bar after the Palette editor" "${menu_bar[@]}" || return 1
  save_as out.bmp "$before" || return 1
  quit_check quits
  expect_files "Save wrote out.bmp" "$before" "new out.bmp"
  [ -f "$work/out.bmp" ] &&
    expect "out.bmp holds the palette unchanged" \
      pictures palette-is "$work/out.bmp" "$out/$case-pic.bmp"
}

# A glyph cell toggled and F2 with the font's own name: the font is written, nothing is unsaved.
case_font_f2_font_name() {
  cp "$build/apps/pixtor/latrus3.fnt" "$work/font.fnt"
  cp "$work/font.fnt" "$out/$case-font.fnt"
  local before; before=$(files_state)
  start_pixtor || return 1
  open_file || return 1
  type_name font.fnt; file_load
  close_file || return 1
  tap 179 18; see "the Font editor" "${font_editor[@]}" || return 1
  tap 66 67                                           # cell (0, 0) of code 0
  tap 160 120                                         # beside the grid: its keys end
  shot toggled
  local loaded; loaded=$(files_state)
  key F2
  wait_disk "$loaded" 4
  tap 250 55                                          # the close box
  see "the menu bar after the Font editor" "${menu_bar[@]}" || return 1
  quit_check quits
  expect_files "F2 wrote the font" "$before" "changed font.fnt"
  expect "font.fnt holds the toggled cell" \
    pictures font-is "$work/font.fnt" "$out/$case-font.fnt" 2 0x80
}

# The same with a picture's name: nothing written, a message, and the work still unsaved.
case_font_f2_picture_name() {
  cp "$build/apps/pixtor/latrus3.fnt" "$work/font.fnt"
  pictures blk "$work/keep.blk" stripes
  local before; before=$(files_state)
  start_pixtor || return 1
  tap 179 18; see "the Font editor" "${font_editor[@]}" || return 1
  tap 66 67
  tap 160 120
  key F2
  message_shown "Name a .fnt file in the File window to save the font"
  expect_files "F2 with newpage.blk wrote nothing" "$before"
  key Escape; see "the menu bar after the Font editor" "${menu_bar[@]}" || return 1
  quit_check asks
}

# Load and New over a line not yet saved: Esc and "Yes" keep the work, "No" goes on.
case_load_new_ask() {
  pictures bmp8 "$work/pic.bmp" stripes
  pictures bmp8 "$work/other.bmp" solid:12
  local before answer; before=$(files_state)
  start_pixtor pic.bmp || return 1
  draw_line || return 1
  park; shot lined
  for answer in esc yes no; do
    open_file || return 1
    type_name other.bmp; file_load
    answer_question "Load" "$answer"
    close_file || return 1
    if [ "$answer" = no ]; then
      screen_is "Load after \"No\" shows other.bmp" shows "$work/other.bmp" 28
    else
      screen_is "Load after \"$answer\" leaves the line on the screen" \
        same-as "$out/$case-lined.png" 28
    fi
  done
  draw_line || return 1
  park; shot lined_again
  for answer in esc yes no; do
    open_file || return 1
    file_new                                            # the name is still other.bmp
    answer_question "New" "$answer"
    close_file || return 1
    if [ "$answer" = no ]; then
      screen_is "New after \"No\" shows a blank picture" uniform 28
    else
      screen_is "New after \"$answer\" leaves the line on the screen" \
        same-as "$out/$case-lined_again.png" 28
    fi
  done
  expect_files "Load and New wrote nothing" "$before"
  quit_check quits
}

# A palette Load over unsaved work asks nothing; a font Load asks about unsaved font work.
case_palette_and_font_load() {
  pictures pal "$work/a.pal"
  cp "$build/apps/pixtor/latrus3.fnt" "$work/font.fnt"
  local before; before=$(files_state)
  start_pixtor || return 1
  tap 179 18; see "the Font editor" "${font_editor[@]}" || return 1
  tap 66 67                                           # font work, not saved
  tap 160 120
  tap 250 55
  see "the menu bar after the Font editor" "${menu_bar[@]}" || return 1
  draw_line || return 1                               # picture work, not saved
  open_file || return 1
  type_name a.pal; file_load
  park
  if probe wait 1.5 "${question[@]}" >/dev/null; then
    shot palette-question
    fail "the palette Load asked about the unsaved work"
    key Escape
  else
    ok "the palette Load asked nothing"
  fi
  see "the File window after the palette Load" "${file_window[@]}" || return 1
  type_name font.fnt; file_load
  answer_question "the font Load over font work" no
  close_file || return 1
  expect_files "the Loads wrote nothing" "$before"
  quit_check asks                                     # the line is still not saved
}

# New with a font's name clears the font alone; with a picture's name the picture alone.
case_new_by_name() {
  pictures bmp8 "$work/pic.bmp" stripes
  cp "$build/apps/pixtor/latrus3.fnt" "$work/font.fnt"
  local before; before=$(files_state)
  start_pixtor pic.bmp || return 1
  open_file || return 1
  type_name font.fnt; file_load
  type_name font.fnt; file_new
  type_name cleared.fnt; file_save
  wait_disk "$before" 4
  close_file || return 1
  screen_is "New with font.fnt leaves the picture" shows "$work/pic.bmp" 28
  [ -f "$work/cleared.fnt" ] &&
    expect "New with font.fnt cleared the font (saved as cleared.fnt)" \
      pictures glyphs-blank "$work/cleared.fnt"
  local saved; saved=$(files_state)
  open_file || return 1
  type_name font.fnt; file_load
  type_name new.blk; file_new
  type_name out.fnt; file_save
  wait_disk "$saved" 4
  close_file_box || return 1
  screen_is "New with new.blk clears the picture" uniform 28
  [ -f "$work/out.fnt" ] &&
    expect "New with new.blk left the font (saved as out.fnt)" \
      pictures font-is "$work/out.fnt" "$work/font.fnt"
  expect_files "only the two fonts were written" "$before" "new cleared.fnt" "new out.fnt"
  quit_check quits
}

# `pixtor pic.bmp` with a BLK directory set: F2 writes ./pic.bmp, nothing goes there.
case_command_line_path() {
  mkdir "$work/blkdir"
  printf '[Options]\r\nBLKPath=%s/blkdir/\r\n' "$work" >"$work/kelvo.ini"
  pictures bmp8 "$work/pic.bmp" stripes
  local before; before=$(files_state)
  start_pixtor pic.bmp || return 1
  tap 43 18; see "the Editor" "${editor[@]}" || return 1
  tap 43 138
  drag 40 40 200 100
  rtap
  see "the Editor after the line" "${editor[@]}" || return 1
  key F2
  wait_disk "$before" 4
  expect_files "F2 rewrote ./pic.bmp and nothing else" "$before" "changed pic.bmp"
  key Escape; see "the menu bar after the Editor" "${menu_bar[@]}" || return 1
  quit_check quits
}

# `pixtor newpage.blk` with that file there: it is shown, and nothing overwrites it.
case_command_line_default_name() {
  pictures blk "$work/newpage.blk" stripes
  local before; before=$(files_state)
  app_start "$work" "$out/$case.out" "$pixtor" newpage.blk
  park
  if probe wait 2 "${about[@]}" >/dev/null; then
    fail "the About window showed"
    shot about
    key Escape
  fi
  see "the menu bar" "${menu_bar[@]}" || return 1
  screen_is "the screen shows newpage.blk" shows "$work/newpage.blk" 28
  shot started
  quit_check quits
  expect_files "newpage.blk is untouched" "$before"
}

# Colour Replace over the whole-screen selection: every pixel, the last column and row too.
case_replace_whole_selection() {
  pictures bmp8 "$work/rep.bmp" solid:5
  local before; before=$(files_state)
  start_pixtor rep.bmp || return 1
  tap 74 18; see "the Blocks manipulator" "${blocks[@]}" || return 1
  tap 126 188; see "the Colour Replace window" "${replace[@]}" || return 1
  tap 300 183                                         # the source colour's box
  tap 160 60                                          # a pixel of colour 5
  tap 38 189                                          # colour 200 on the strip
  park; shot replaced
  key Escape; see "the Blocks manipulator after Replace" "${blocks[@]}" || return 1
  key Escape; see "the menu bar after the Blocks manipulator" "${menu_bar[@]}" || return 1
  save_as out.bmp "$before" || return 1
  quit_check quits
  expect_files "Save wrote out.bmp" "$before" "new out.bmp"
  [ -f "$work/out.bmp" ] &&
    expect "out.bmp is all colour 200" pictures all-pixels "$work/out.bmp" 200
}

# F2 in the Editor after a palette was loaded: a message, the palette file left alone.
case_f2_after_palette() {
  pictures pal "$work/a.pal"
  local before; before=$(files_state)
  start_pixtor || return 1
  open_file || return 1
  type_name a.pal; file_load
  close_file || return 1
  tap 43 18; see "the Editor" "${editor[@]}" || return 1
  tap 43 138
  drag 40 40 200 100
  rtap
  see "the Editor after the line" "${editor[@]}" || return 1
  key F2
  message_shown "F2 saves pictures: name a .bmp .png .vga or .blk"
  expect_files "F2 wrote nothing" "$before"
  key Escape; see "the menu bar after the Editor" "${menu_bar[@]}" || return 1
  quit_check asks
}

# Load and Save of names without a known extension: a message each, nothing written.
case_unknown_extension() {
  pictures bmp8 "$work/Test.Bmp" stripes
  local before name; before=$(files_state)
  start_pixtor || return 1
  open_file || return 1
  for name in Test.Bmp notes; do
    type_name "$name"; file_load
    message_shown "Name must end in .bmp .png .vga .blk .pal or .fnt"
    see "the File window after the message" "${file_window[@]}" || return 1
    type_name "$name"; file_save
    message_shown "Name must end in .bmp .png .vga .blk .pal or .fnt"
    see "the File window after the message" "${file_window[@]}" || return 1
  done
  expect_files "Load and Save wrote nothing" "$before"
  close_file || return 1
  quit_check quits
}

# A black-and-white bitmap: the interface keeps its texts readable.
case_black_and_white() {
  pictures bmp1 "$work/bw.bmp"
  local before caption x y w; before=$(files_state)
  start_pixtor bw.bmp || return 1
  park; shot menu_bar
  for caption in File:2:27 Edit:30:27 Bloks:58:33 Text:92:27 Palette:120:45 Font:166:27 \
    Options:194:45 Help:240:27; do
    IFS=: read -r caption x w <<<"$caption"
    expect "the menu bar's \"$caption\" reads" \
      probe check reads $((x + (w - 6 * ${#caption} + 1) / 2)) 15 "$caption"
  done
  open_file || return 1
  park; shot file_window
  expect "the File window's \"Path:\" reads" probe check reads 4 14 "Path:"
  expect "the File window's \"File name:\" reads" probe check reads 4 37 "File name:"
  for caption in New:64 Load:79 Save:94 Quit:109; do
    IFS=: read -r caption y <<<"$caption"
    expect "the File window's \"$caption\" reads" \
      probe check reads $((100 + (27 - 6 * ${#caption} + 1) / 2)) $((y + 2)) "$caption"
  done
  close_file || return 1
  quit_check quits
  expect_files "nothing written" "$before"
}

# The Palette editor opened and closed: nothing changed, nothing to ask.
case_palette_open_close() {
  start_pixtor || return 1
  tap 142 18; see "the Palette editor" "${palette_editor[@]}" || return 1
  tap 281 57
  see "the menu bar after the Palette editor" "${menu_bar[@]}" || return 1
  quit_check quits
}

# Tab in the name field keeps the typed name for Save.
case_tab_keeps_name() {
  local before; before=$(files_state)
  start_pixtor || return 1
  open_file || return 1
  type_name tabbed.blk
  key Tab
  file_save
  wait_disk "$before" 4
  close_file_box || return 1
  quit_check quits
  expect_files "Save wrote the typed name" "$before" "new tabbed.blk"
}

cases=(                      # case_NAME: what it drives, and whether Alt-X then asks
  palette_close_keeps        # a Red edit, the editor closed, Save: the BMP has it; asks before
  palette_undo               # an edit, Undo, another pick, Save: the palette unchanged
  font_f2_font_name          # a glyph cell, F2 with font.fnt: the font written; quits at once
  font_f2_picture_name       # the same with newpage.blk: a message, nothing written; asks
  load_new_ask               # Load and New over a line: Esc, Yes and No each; quits after No
  palette_and_font_load      # a palette Load asks nothing, a font Load over font work asks
  new_by_name                # New with a .fnt name: the font only; with a .blk name: the picture
  command_line_path          # pixtor pic.bmp with a BLK directory: F2 rewrites ./pic.bmp
  command_line_default_name  # pixtor newpage.blk with the file there: shown, not overwritten
  replace_whole_selection    # Colour Replace over the whole screen: column 319 and row 199 too
  f2_after_palette           # F2 after a .pal Load: a message, the .pal left alone; asks
  unknown_extension          # Load and Save of Test.Bmp and notes: a message each
  black_and_white            # a 1-bit BMP: the menu bar and File window texts readable
  palette_open_close         # the Palette editor opened and closed: quits at once
  tab_keeps_name             # a name typed, Tab, Save: the file has the typed name
)

passed=0
for case in "${cases[@]}"; do
  if [ ${#only[@]} -gt 0 ] && [[ " ${only[*]} " != *" $case "* ]]; then continue; fi
  work=$out/$case
  rm -rf "$work" "$out/$case"[-.]*; mkdir -p "$work"
  case_problems=()
  shots=0
  echo "--- $case"
  start=$SECONDS
  "case_$case" || true
  # A case that stopped early leaves its Pixtor running.
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null
    app_pid=
  fi
  if [ ${#case_problems[@]} -eq 0 ]; then
    passed=$((passed + 1))
    echo "PASS $case ($((SECONDS - start)) s)"
  else
    failures=$((failures + 1))
    echo "FAIL $case ($((SECONDS - start)) s): $(printf '%s; ' "${case_problems[@]}")"
  fi
done
echo "$passed passed, $failures failed; screenshots and files in $out"
[ "$failures" -eq 0 ]
