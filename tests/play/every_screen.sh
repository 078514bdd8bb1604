#!/bin/sh
# The monkey, over a new, a mid-game and a finished save at once, touches every screen of tests/play/screens.txt and
# none that the list lacks. The arguments are the playtest program, the taps of each run, and "all" to ask for the rare
# screens too.
set -eu

playtest=$1
taps=$2
list=$(dirname "$0")/screens.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for won in 0 30 80; do
    "$playtest" monkey --taps "$taps" --won "$won" >"$work/$won.json" 2>"$work/$won.log" &
done
wait
for won in 0 30 80; do
    tail -n 1 "$work/$won.json" | grep -q '"ok":true' || {
        echo "the monkey failed with --won $won:"
        tail -n 40 "$work/$won.log"
        exit 1
    }
done

cat "$work"/*.json | grep -o '"screens":\[[^]]*\]' | sed 's/^"screens":\[//; s/\]$//' | tr ',' '\n' |
    sed 's/^"//; s/"$//' | sort -u >"$work/reached"
grep -v -e '^#' -e '^$' "$list" | sed 's/^~//' | sort -u >"$work/listed"
if [ "${3-}" = all ]; then
    cp "$work/listed" "$work/required"
else
    grep -v -e '^#' -e '^$' -e '^~' "$list" | sort -u >"$work/required"
fi
missed=$(comm -23 "$work/required" "$work/reached")
unlisted=$(comm -13 "$work/listed" "$work/reached")
[ -z "$missed" ] || printf 'not reached:\n%s\n' "$missed"
[ -z "$unlisted" ] || printf 'reached, but not in %s:\n%s\n' "$list" "$unlisted"
echo "$(wc -l <"$work/reached") of $(wc -l <"$work/listed") screens reached in $taps taps over each save"
[ -z "$missed" ] && [ -z "$unlisted" ]
