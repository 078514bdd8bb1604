#!/usr/bin/env bash
# Installs the game, starts it from another folder in a real window, and clicks from the title into the first battle.
#   xvfb-run -a -s "-screen 0 640x360x24" installed_game.sh BUILD_FOLDER
#
# playtest rehearses the way first, noting how each screen looks and where its control is. The window is then clicked
# according to the screen that it resembles, so nothing depends on how fast the machine is.
set -euo pipefail
build=$(realpath "$1")
width=640 height=360
controls=(startGame SceneButton level_1 battleStart itemBattleButton)
likeness=0.06 # The largest root-mean-square difference between two thumbnails of one screen.
patience=240  # Seconds.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
parapet=$work/prefix/bin/parapet

fail() {
    echo "failed: $*" >&2
    cat game.log >&2 || true
    exit 1
}

# expect_refusal TEXT COMMAND...
expect_refusal() {
    local text=$1 said
    shift
    if said=$(timeout "$patience" "$@" 2>&1); then fail "$* started"; fi
    [[ $said == *"$text"* ]] || fail "$* said: $said"
}

rehearse() {
    {
        for control in "${controls[@]}"; do
            printf '%s\n' "until tappable $control" "wait 1.5" "shot $control.png" "print place $control" "tap $control"
        done
        printf '%s\n' "until shown joystickImage" "wait 5" "shot battle.png"
    } | "$build/playtest" run - --size ${width}x$height >places
    mogrify -resize 64x36 ./*.png
    [[ $(convert battle.png -format '%[fx:standard_deviation > 0.08]' info:) == 1 ]] || fail "the battle is a blank"
}

# The rehearsed screen that the window shows, if any.
screen_shown() {
    import -silent -window root -resize 64x36 window.png
    for screen in "${controls[@]}" battle; do
        echo "$(convert window.png "$screen.png" -alpha off -metric RMSE -compare -format '%[distortion]' info:) $screen"
    done | sort -g | tee differences | awk -v most=$likeness 'NR == 1 && $1 < most { print $2 }'
}

click() {
    local x y
    read -r _ _ x y < <(grep "^$1 = " places)
    xdotool mousemove "$x" $((height - y)) click 1
}

# As a component, so that the list of installed files is a file of its own: the player's install_manifest.txt is left
# alone, even where `sudo cmake --install` made it root's.
cmake --install "$build" --prefix prefix --component Unspecified >/dev/null
entry=prefix/share/applications/parapet.desktop icon=prefix/share/icons/hicolor/256x256/apps/parapet.png
grep -qx 'Exec=parapet' $entry || fail "no desktop entry"
said=$(desktop-file-validate $entry 2>&1) && [[ -z $said ]] || fail "the desktop entry: $said"
[[ $(identify -format '%m %wx%h' $icon) == "PNG 256x256" ]] || fail "no 256x256 icon"
rehearse

"$parapet" --size ${width}x$height 2>game.log &
game=$!
until screen=$(screen_shown) && [[ $screen == battle ]]; do
    kill -0 $game 2>/dev/null || fail "the game ended by itself"
    ((SECONDS < patience)) || fail "no battle is drawn; the window differs from each screen by: $(cat differences)"
    [[ -z $screen ]] || click "$screen"
    sleep 0.5
done

expect_refusal "another copy of the game" "$parapet"
expect_refusal "no display" env -u DISPLAY "$parapet" --save-dir other
expect_refusal "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$parapet" --save-dir other

kill -TERM $game
wait $game || fail "the game did not quit cleanly"
! grep -q '^error' game.log || fail "the game logged an error"
[[ -s $XDG_DATA_HOME/parapet/save.db ]] || fail "nothing was saved"

mv prefix/share/parapet/assets/scenes moved
expect_refusal "no game assets in $work/prefix" "$parapet"
