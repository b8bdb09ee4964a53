#!/usr/bin/env bash
# Installs what is missing, builds the program with its installation folder
# and starts it there (the installation folder is its working directory).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_TESTS=OFF >/dev/null
cmake --build build --parallel
cd build/zandrel
exec ./zandrel "$@"
