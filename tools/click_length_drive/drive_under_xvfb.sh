#!/usr/bin/env bash
# One click, one action, in a real window: runs Pixtor on a private Xvfb display three times, with
# every click held 60, 120 and 250 ms from press to release in turn, and checks from the files it
# saves that each click did exactly one thing:
#   - the Editor kept at the top of the screen (kelvo.ini), so that the click on "Edit" opens it
#     with "Line" under the pointer, and its "Magnify" opens Magnify with the preview under it;
#   - a click on every tool button, each tool ended by a right click: the picture unchanged;
#   - Magnify and the Font editor painted from the keyboard after a click on a cell;
#   - three clicks on the Palette editor's Red arrow: a PAL with that entry three steps up;
#   - a name typed into the File window, then a click on "Save": the file written;
#   - "Yes" of the unsaved-work question, which opens the File window with "Save" under the
#     pointer: no file written.
# Prints one line per check and ends with status 1 if any failed.
#
# Usage: tools/click_length_drive/drive_under_xvfb.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb, xdotool, ImageMagick's import and python3.
set -euo pipefail

build=$(cd "${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}" && pwd)
out=${2:-$(mktemp -d)}
pixtor_dir="$build/apps/pixtor"
mkdir -p "$out"
scale=2
source "$(dirname "$0")/../xvfb_drive_common.sh"
xvfb_start "$out/xvfb.log"

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.1; }
# A click where the program must have seen the release before the next press.
tap() { at "$1" "$2"; click; sleep 0.25; }
rtap() { click 3; sleep 0.25; }
key() { xdotool key "$@"; sleep 0.25; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$session-$1.png"; }
# A step that waits for the screen; on a time-out the session cannot go on.
need() { "$@" || { shot stuck; fail "$session: the screen did not reach the state of: $*"; return 1; }; }

grey=195,195,195
white=255,255,255
# Probes of the windows' own pixels (the picture under them is black).
file_open() { wait_rgb 300 52 "$white" "$@"; }         # the end of its name field
file_closed() { wait_rgb 300 52 "!$white" "$@"; }
editor_open() { wait_rgb 2 50 "$grey" "$@"; }          # the Editor at (0, 0), left of its colours
editor_closed() { wait_rgb 2 50 "!$grey" "$@"; }
magnify_open() { wait_rgb 30 100 "$grey" "$@"; }       # below Magnify's Undo
magnify_closed() { wait_rgb 30 100 "!$grey" "$@"; }
# The Editor hides while a tool runs and shows again once a right click has ended it. A tool
# that a click started by mistake is reported and ended, so that the session can go on.
editor_back() {  # WHAT: after WHAT, the Editor is expected to show (no tool running)
  editor_open 20 2>/dev/null && return 0
  fail "$session: $1 started a tool in the Editor"
  local _
  for _ in 1 2 3; do rtap; editor_open 20 2>/dev/null && return 0; done
  need editor_open
}

# Every file of the session's directory with its size and time of change.
listing() { find "$work" -maxdepth 1 -type f -printf '%f %s %T@\n' | sort; }
file_window() { open_file_window; }
# In the File window: the name field emptied, NAME typed, then a click on BUTTON (x y), without
# Enter: the click that ends the field's editing is the button's click.
name_then() {
  tap 100 51; key End
  for _ in $(seq 20); do xdotool key BackSpace; done
  xdotool type --delay 60 "$1"; sleep 0.2
  tap "$2" "$3"
}
save_as() {  # NAME: saved through the File window, which is closed again
  file_window
  name_then "$1" 113 99
  wait_file "$work/$1" || fail "$session: typing \"$1\" and clicking Save wrote no file"
  key Escape; need file_closed
}

run_session() {
  session=hold_$1
  click_hold=$1
  work=$out/$session
  rm -rf "$work"; mkdir -p "$work"
  cp "$pixtor_dir/latrus3.fnt" "$work/font.fnt"
  cp "$work/font.fnt" "$out/$session-font.orig"
  printf '[Options]\r\nBLKPath=%s/\r\nPALPath=%s/\r\nFNTPath=%s/\r\nCeditX=0\r\nCeditY=0\r\n' \
    "$work" "$work" "$work" >"$work/kelvo.ini"
  app_start "$work" "$out/$session.out" "$pixtor_dir/pixtor"
  need wait_window 80 50 || return 0               # the About window
  key Escape; need wait_window_closed 80 50 || return 0

  save_as start.pal
  save_as start.blk

  # "Edit" opens the Editor with "Line" under the pointer; every tool button is clicked, each
  # tool ended by a right click.
  at 43 18; click; sleep 0.3; editor_back "the click on \"Edit\"" || return 0
  for x in 15 43 74 102 124 155 186 214 251 291; do                 # Draw .. Lastic
    tap "$x" 18; rtap; editor_back "a click on the tool button at ($x, 18)" || return 0
  done
  for x in 67 107; do                                               # HBrush, VBrush
    tap "$x" 30; rtap; editor_back "a click on the tool button at ($x, 30)" || return 0
  done
  # "Magnify" opens Magnify with its preview under the pointer; it shows the area at (0, 0).
  # A click on cell (0, 0) paints it and leaves the grid the keyboard: cells 1 to 3 and (4, 1).
  at 24 30; click
  if ! magnify_open 30 2>/dev/null; then
    # The opening click went on to choose an area: the frame follows the pointer. Choose the
    # area at (0, 0) that Magnify was to show, so that the session can go on.
    fail "$session: the click on \"Magnify\" went on into the preview and chose an area"
    at 0 0; click; need magnify_open || return 0
  fi
  sleep 0.3
  tap 61 17
  for k in Right space Right space space Down Return Escape; do key "$k"; done
  shot magnify
  key Escape; need magnify_closed || return 0
  key Escape; need editor_closed || return 0
  save_as tools.blk

  # The Font editor: a click on cell (0, 2) of code 0, then the keys toggle cells 1 to 3; F2
  # writes the font under its own name.
  file_window; name_then font.fnt 113 84; key Escape; need file_closed || return 0
  at 179 18; click; need wait_window 60 50 || return 0
  tap 66 77
  for k in Right space Right space space Escape; do key "$k"; done
  shot font
  stamp=$(file_stamp "$work/font.fnt")
  key F2
  wait_written "$work/font.fnt" "$stamp" || fail "$session: F2 in the Font editor wrote no font"
  key Escape; need wait_window_closed 60 50 || return 0

  # The Palette editor: three clicks on Red's up arrow for colour 10, a click beside the spinner
  # ends its run, a pick of colour 20 commits the change.
  at 142 18; click; need wait_window 25 50 || return 0
  for _ in 1 2 3; do tap 205 70; sleep 0.2; done
  tap 60 80
  tap 111 113
  shot palette
  key Escape; need wait_window_closed 25 50 || return 0
  save_as edited.pal

  # Work left unsaved (a dot drawn), then Alt-X and "Yes": the File window opens with "Save"
  # under the pointer, and nothing is written until the user chooses.
  at 43 18; click; sleep 0.3; editor_back "the click on \"Edit\"" || return 0
  tap 15 18; tap 160 150; rtap; need editor_open || return 0
  key Escape; need editor_closed || return 0
  listing >"$out/$session-files.before"
  at 150 150
  xdotool key alt+x; need wait_window 50 30 || return 0
  tap 114 100
  need file_open || return 0
  sleep 1.5  # an absence: give a written file time to appear
  listing >"$out/$session-files.after"
  shot after_yes
  if cmp -s "$out/$session-files.before" "$out/$session-files.after"; then
    ok "$session: \"Yes\" of the question opened the File window and wrote nothing"
  else
    fail "$session: \"Yes\" of the question wrote: $(comm -13 "$out/$session-files.before" \
      "$out/$session-files.after" | tr '\n' ' ')"
  fi
  key Escape; need file_closed || return 0
  # Alt-X again; "No" ends Pixtor (had "Yes" saved, Pixtor ends without the question).
  xdotool key alt+x
  local _
  for _ in $(seq 100); do app_ended || wait_window 50 30 1 2>/dev/null && break; done
  app_ended || tap 204 100
  app_wait_end 100 || fail "$session: Pixtor did not end after \"No\""
  app_pid=

  python3 - "$work" "$out/$session-font.orig" "$session" <<'PY' || failures=$((failures + 1))
import os, sys
work, font_orig, session = sys.argv[1:]
ok = True
def report(label, good, detail=""):
    global ok
    ok &= good
    print(f"{'ok  ' if good else 'FAIL'} {session}: {label}{': ' + detail if detail else ''}")
def read(name):
    path = os.path.join(work, name)
    return open(path, "rb").read() if os.path.exists(path) else None

start = read("start.blk")
report("typing a name and clicking Save wrote start.blk", start is not None)
tools = read("tools.blk")
if tools is not None and len(tools) == 772 + 64000:
    want = bytearray(64000)
    for x, y in ((0, 0), (1, 0), (2, 0), (3, 0), (4, 1)):
        want[y * 320 + x] = 10
    got = tools[772:]
    differ = [(i % 320, i // 320, got[i]) for i in range(64000) if got[i] != want[i]]
    report("the picture after every tool button and Magnify's keys", not differ,
           f"{len(differ)} pixels differ, first (x, y, colour): {differ[:6]}" if differ else
           "unchanged but for the five painted cells")
else:
    report("tools.blk saved as a 320 x 200 BLK", False)

orig = open(font_orig, "rb").read()
font = read("font.fnt")
want = bytearray(orig)
want[2 + 2] ^= 0xF0          # code 0, row 2, cells 0 to 3
if font == bytes(want):
    report("the Font editor's click and keys toggled cells 0 to 3 of row 2", True)
else:
    rows = [f"row {r}: {font[2 + r]:08b} (was {orig[2 + r]:08b})" for r in range(8)
            if font is not None and font[2 + r] != orig[2 + r]]
    report("the Font editor's click and keys toggled cells 0 to 3 of row 2", False,
           "no F2 file" if font is None else ("; ".join(rows) or "nothing changed"))

before, after = read("start.pal"), read("edited.pal")
if before is None or after is None:
    report("start.pal and edited.pal saved", False)
else:
    want = bytearray(before)
    want[30] += 3
    report("three clicks on Red's arrow raised colour 10's red by 3", after == bytes(want),
           f"red {before[30]} -> {after[30]}" + ("" if after[31:] == before[31:] and
           after[:30] == before[:30] else ", other entries changed too"))
sys.exit(0 if ok else 1)
PY
}

for hold in ${CLICK_HOLDS:-0.06 0.12 0.25}; do
  run_session "$hold"
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; app_pid=; fi
done
echo "$failures failed; screenshots and files in $out"
[ "$failures" -eq 0 ]
