#!/usr/bin/env bash
# The built studio on a real X display with a window manager, worked from outside with the keyboard
# alone. Every step waits for its result, never for a fixed time.
set -euo pipefail
studio=$1

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY SESSION_MANAGER
project=$work/journey.pxs

# wait_until COMMAND…
wait_until() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting for: $*" >&2
            echo "Active window: $(xdotool getactivewindow getwindowname)" >&2
            sqlite3 "$project" 'SELECT * FROM TusrUserClasses; SELECT * FROM TusrUsers' >&2
            exit 1
        fi
        sleep 0.05
    done
}
in_front() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; }
stored() { [[ $(sqlite3 -readonly "$project" "$1" 2>/dev/null) == "$2" ]]; }
in_studio() { wait_until in_front "journey - Pelorin Studio"; }

start_studio() {
    "$studio" "$project" --lang en "$@" &
    pid=$!
    in_studio
}
quit_studio() {
    xdotool key ctrl+q
    wait "$pid"
}

Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
wait_until test -s "$work/display"
export DISPLAY=:$(<"$work/display")
openbox --sm-disable --startup "touch '$work/managed'" >/dev/null 2>&1 &
wait_until test -e "$work/managed"

echo "Create a class in a new project"
start_studio --new
eval "$(xdotool getwindowfocus getwindowgeometry --shell)"
if ((X + WIDTH > 1024 || Y + HEIGHT > 600)); then
    echo "The studio's window reaches beyond the screen" >&2
    exit 1
fi
xdotool key F8
wait_until stored "SELECT Name FROM TusrUserClasses" "UserClass1"

echo "Rename it and give it the rights 1, 3 and 128"
xdotool key Down F9
wait_until in_front "User Class"
xdotool type "Crew"
xdotool key Tab Tab space Down Down space End space Return
wait_until stored "SELECT Name, Rights0, Rights3 FROM TusrUserClasses" "Crew|5|-2147483648"
in_studio

echo "Add two users, rename the first in the grid and give her a password"
xdotool key alt+F6 F8 F8 Up
xdotool type "anna"
xdotool key Tab Tab
xdotool type "secret42"
xdotool key Return
wait_until stored "SELECT Name, Password FROM TusrUsers ORDER BY ID" $'anna|346028557\nUser2|0'

echo "Delete the second"
xdotool key Down shift+Down ctrl+Delete
wait_until in_front "Pelorin Studio"
xdotool key Tab space
wait_until stored "SELECT Name FROM TusrUsers" "anna"
in_studio
quit_studio

echo "Start again, go on with the same user, and check the file"
sqlite3 "$project" "UPDATE TusrUsers SET Password = 77"
start_studio
xdotool key alt+F6 F9
wait_until in_front "User"
xdotool key alt+c
xdotool type "still here"
xdotool key Return
wait_until stored "SELECT Comment FROM TusrUsers" "still here"
in_studio

echo "Paste the selection over the mask, which must not have taken its place"
xdotool key F9
wait_until in_front "User"
xdotool key alt+c
xdotool type "secret42"
xdotool key ctrl+a BackSpace alt+p ctrl+a ctrl+shift+Insert Return
wait_until stored "SELECT hex(Comment), Password FROM TusrUsers" "00|346028557"
in_studio
quit_studio

stored "PRAGMA integrity_check" "ok"
stored "SELECT c.Name, t.L1031, u.Name, u.Password FROM TusrUserClasses c
        JOIN TidxTexts t ON t.ID = c.TextID JOIN TusrUsers u ON u.ParentID = c.ID" "Crew|Crew|anna|346028557"
if grep -rqa secret42 "$work"; then
    echo "The typed password is in a file" >&2
    exit 1
fi
