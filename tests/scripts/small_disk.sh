#!/bin/sh
# Plays on a disk of 1 MB with 44 KB left, which the save, its log and the analytics share: every level must be
# saved. The disk is mounted in a namespace of its own, seen by no one else; where the system lets no one make one,
# the test is skipped.
# Usage: small_disk.sh PLAYTEST FOLDER
set -eu
if [ "${SMALL_DISK_MOUNTED:-}" != 1 ]; then
    unshare --user --map-root-user --mount true 2>/dev/null || exit 77
    SMALL_DISK_MOUNTED=1 exec unshare --user --map-root-user --mount sh "$0" "$@"
fi
playtest=$1
disk=$2
mkdir -p "$disk"
mount -t tmpfs -o size=1m tmpfs "$disk" || exit 77
"$playtest" --levels 1 --data-dir "$disk/data" >/dev/null
free=$(df -k --output=avail "$disk" | tail -n 1)
dd if=/dev/zero of="$disk/filler" bs=1k count=$((free - 44)) 2>/dev/null
"$playtest" --levels 20 --data-dir "$disk/data" >/dev/null
rm "$disk/filler"
# The next level played is the 22nd only if all 21 were kept.
"$playtest" --levels 1 --data-dir "$disk/data" | grep -q '^level  *22 ' || {
    echo "Levels were lost on a nearly full disk:" >&2
    "$playtest" --levels 1 --data-dir "$disk/data" | grep '^level' >&2
    exit 1
}
