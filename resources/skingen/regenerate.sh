#!/bin/sh
# Rebuilds skingen and redraws every skin picture under resources/.
#
#   resources/skingen/regenerate.sh [--sheet FILE]
#
# The pictures are written over the ones in the tree; review them (the
# optional contact sheet shows all of them at once) and commit.  The build
# directory is a temporary one and is removed afterwards.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$here")
build=$(mktemp -d "${TMPDIR:-/tmp}/skingen.XXXXXX")
trap 'rm -rf "$build"' EXIT INT TERM

generator=""
if command -v ninja >/dev/null 2>&1; then
    generator="-G Ninja"
fi
# shellcheck disable=SC2086
cmake -S "$here" -B "$build" $generator -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target skingen >/dev/null

exe="$build/skingen"
[ -x "$exe" ] || exe="$build/Release/skingen.exe"

QT_QPA_PLATFORM=offscreen "$exe" "$resources" "$@"
