#!/usr/bin/env bash
# Builds the brevamir program into its packaged-game layout and runs it with the
# given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target brevamir
exec build/stage/Brevamir/Binaries/Linux/brevamir "$@"
