#!/usr/bin/env bash
# unstorable_sweep.sh PLAYTEST: each way of buying is tried as the first purchase after a start on a save folder that
# takes no write, once on a full disk (a small tmpfs filled up) and once on a read-only one (a tmpfs mounted again
# read-only). Each must be refused with the disk's reason, and the game must then hold in memory what the folder holds:
# nothing is sold that is not stored. Needs root, for the mounts (exits 77 without); prints one line for each try.
set -euo pipefail
playtest=$(realpath "$1")
work=$(mktemp -d /tmp/parapet-unstorable.XXXXXX)
cleanup() {
    for mount in "$work"/mnt/*; do mountpoint -q "$mount" && umount "$mount"; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/mnt"
mkdir -p "$work/mnt/probe"
if ! mount -t tmpfs -o size=64k tmpfs "$work/mnt/probe" 2>/dev/null; then
    echo "cannot mount here (root is needed): skipped"
    exit 77
fi
umount "$work/mnt/probe"

# What a sale changes, whichever it is.
keys=(PlayerInfo_m_GoldMoney PlayerInfo_m_Diamonds isBuyNewbiePresent SGoodsCount12 sniperGunlock sniperGunId
      110113 110213 PlayerData_m_equipID1 EnergyData_m_curEnergy EnergyData_m_buyCount)
print_keys() { for key in "${keys[@]}"; do echo "print setting $key"; done; }

menu='#! no-tutorial
until scene TitleScene
tap startGame
until tappable Imagefuc1
wait 1'
# name|lines that buy, from the main menu
ways=(
    "a pack for diamonds|tap Imagefuc5
until tappable scoll4/content/cell(Clone)/buy
tap scoll4/content/cell(Clone)/buy
tap GiftBoard/BuyButton"
    "a gun for diamonds|tap Imagefuc1
until tappable ImageWep2
tap ImageWep2
tap buyButton"
    "a part for gold|tap Imagefuc1
until tappable upgradeButton
tap upgradeButton
until tappable diamondUpgrade
tap upgradeButton"
    "a part for diamonds|tap Imagefuc1
until tappable upgradeButton
tap upgradeButton
until tappable diamondUpgrade
tap diamondUpgrade"
    "equipment for diamonds|tap Imagefuc2
until tappable equip_1
tap equip_1
tap diamondUpgrade"
    "energy|tap Energy
until tappable BuyButton
tap BuyButton"
)

# A save with money to spend, written whole before any folder is closed.
{
    echo "$menu"
    echo "set setting PlayerInfo_m_Diamonds 100000"
    echo "set setting PlayerInfo_m_GoldMoney 1000000"
    echo "restart"
    echo "until scene TitleScene"
} >"$work/prepare.play"
"$playtest" --save-dir "$work/prepared" run "$work/prepare.play" >/dev/null

failures=0
for kind in full read-only; do
    for way in "${ways[@]}"; do
        name=${way%%|*}
        folder="$work/mnt/save"
        mkdir -p "$folder"
        if [[ $kind == full ]]; then
            mount -t tmpfs -o size=512k tmpfs "$folder"
            cp "$work/prepared/save.db" "$folder/"
            dd if=/dev/zero of="$folder/filler" bs=4k 2>/dev/null || true
        else
            mount -t tmpfs -o size=1m tmpfs "$folder"
            cp "$work/prepared/save.db" "$folder/"
            mount -o remount,ro "$folder"
        fi
        {
            echo "$menu"
            echo "${way#*|}"
            echo "until shown buySuccessText 5"
            echo "tree buySuccessText"
            print_keys
        } >"$work/buy.play"
        # The run fails by design: the log says that progress cannot be saved.
        "$playtest" --save-dir "$folder" run "$work/buy.play" >"$work/buy.out" 2>&1 || true
        { echo "#! no-tutorial"; echo "until scene TitleScene"; print_keys; } >"$work/after.play"
        "$playtest" --save-dir "$folder" run "$work/after.play" >"$work/after.out" 2>&1 || true
        umount "$folder"

        shown=$(grep -c ' = ' "$work/buy.out" || true)
        held=$(grep ' = ' "$work/buy.out" || true)
        stored=$(grep ' = ' "$work/after.out" || true)
        refused=$(grep -c 'Nothing can be bought until the game can save again' "$work/buy.out" || true)
        if ((refused == 0)) || [[ $held != "$stored" ]] || ((shown == 0)); then
            echo "FAIL $kind: $name"
            diff <(echo "$stored") <(echo "$held") || true
            grep -E 'error|Failure|failed' "$work/buy.out" | head -5 || true
            failures=$((failures + 1))
        else
            echo "ok   $kind: $name: refused, and memory holds what is stored"
        fi
    done
done
echo "$((${#ways[@]} * 2 - failures)) passed, $failures failed"
((failures == 0))
