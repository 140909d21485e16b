# SPDX-License-Identifier: GPL-3.0-or-later
# Finding the trainer's windows on an X display and clicking in them, for the smoke tests to
# source (xdotool, xwininfo).
#   shown_window TITLE SECONDS   prints the id of a shown window whose title begins with TITLE
#                                (Qt adds " - " and the program's name), waiting up to SECONDS
#   window_origin WINDOW         sets x and y to the window's client area's upper-left corner
#   click WINDOW X Y             clicks the point (X, Y) of the window's client area; a
#                                control's place comes from its form

shown_window() {  # title seconds
    local until=$(($(date +%s) + $2)) id
    while (($(date +%s) < until)); do
        id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.3
    done
    return 1
}

window_origin() {  # window
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}')"
}

click() {  # window x y
    local x y
    window_origin "$1"
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
