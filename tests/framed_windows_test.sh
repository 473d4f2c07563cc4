#!/usr/bin/env bash
# The settings dialog and its message boxes in a real window manager's frame (openbox, on an Xvfb
# display of its own): each frame, title bar and borders included, must be centred to the pixel
# on the screen or, for a window over the shown dialog, on the dialog.
# Usage: framed_windows_test.sh <BrenConfig> <folder holding Bren.cfg and City.cfg>
set -euo pipefail
program=$1
sample=$2

scratch=$(mktemp -d)
pids=()
cleanup() {
  # The programs first, the display last.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$scratch

fail() { echo "FAILED: $*" >&2; exit 1; }

# Seconds for each wait: generous for the sanitizer build on a busy machine.
patience=60

# Xvfb picks a free display itself and names it once it accepts clients, so that tests running
# side by side cannot take the same one.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq $((patience * 10))); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$scratch/display")"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# openbox announces the work area once it runs; the checks centre on it.
for _ in $(seq $((patience * 10))); do
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q '=' && break
  sleep 0.1
done

# The work area as x y width height.
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)

# The frame of a window as x y width height, once the window manager has framed it.
frame_of() {
  local window=$1 extents x y w h
  for _ in $(seq $((patience * 10))); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' | sed 's/.*= //; s/,//g') && break
    sleep 0.1
  done
  [ -n "$extents" ] || fail "window $window was never framed"
  read -r left right top bottom <<<"$extents"
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4} /Width:/{print "w="$2} /Height:/{print "h="$2}')"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Waits until the window's frame is centred on the area (to a pixel, for odd remainders).
expect_centred() {
  local what=$1 window=$2 ax=$3 ay=$4 aw=$5 ah=$6 frame fx fy fw fh dx dy
  for _ in $(seq 50); do
    frame=$(frame_of "$window")
    read -r fx fy fw fh <<<"$frame"
    dx=$(((2 * fx + fw) - (2 * ax + aw)))
    dy=$(((2 * fy + fh) - (2 * ay + ah)))
    if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
      echo "ok: $what: frame $fx,$fy ${fw}x$fh centred on $ax,$ay ${aw}x$ah"
      return
    fi
    sleep 0.1
  done
  fail "$what: frame $fx,$fy ${fw}x$fh is not centred on $ax,$ay ${aw}x$ah"
}

find_window() {
  timeout "$patience" xdotool search --sync --onlyvisible --name "$1" | tail -1
}

# The settings dialog on the game folder, then the box that F1 opens over it (no help file).
mkdir "$scratch/game"
cp "$sample/Bren.cfg" "$sample/City.cfg" "$scratch/game/"
(cd "$scratch/game" && exec "$program") &
pids+=($!)
dialog=$(find_window '^Brennick')
expect_centred "settings dialog" "$dialog" "$area_x" "$area_y" "$area_w" "$area_h"
read -r dialog_x dialog_y dialog_w dialog_h < <(frame_of "$dialog")
xdotool windowactivate --sync "$dialog" key F1
box=$(find_window '^Error$')
expect_centred "box over the dialog" "$box" "$dialog_x" "$dialog_y" "$dialog_w" "$dialog_h"
xdotool key Return
# The detect button of list 1009 (118, 39 dialog units), with no joystick: the dialog waits.
xdotool mousemove --window "$dialog" 228 74 click 1
detect=$(find_window 'トリガー検知')
expect_centred "detection dialog" "$detect" "$dialog_x" "$dialog_y" "$dialog_w" "$dialog_h"
xdotool key Escape
# The about entry of the dialog's menu, opened with a right click.
xdotool mousemove --window "$dialog" 300 300 click 3
sleep 0.5
xdotool key a
about=$(find_window 'ﾊﾞｰｼﾞｮﾝ情報')
expect_centred "about box" "$about" "$dialog_x" "$dialog_y" "$dialog_w" "$dialog_h"
kill "${pids[-1]}"

# The load-failure box, shown before the dialog, in a folder without the game's files.
mkdir "$scratch/empty"
(cd "$scratch/empty" && exec "$program") &
pids+=($!)
box=$(find_window '^Error$')
expect_centred "load-failure box" "$box" "$area_x" "$area_y" "$area_w" "$area_h"
