#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Where clang is present the
# fuzz targets are built too and each runs a short smoke run over its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD=${ZANDREL_TEST_BUILD:-build-test}
# Line tables only: sanitizer reports keep file and line, and linking the
# many test programs stays quick on small machines.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZANDREL_SANITIZE=ON >/dev/null
cmake --build "$BUILD" --parallel
# CTest starts a throwaway PostgreSQL cluster for the database tests and stops
# it when they are done; should CTest itself be cut short, it is stopped here.
trap './scripts/pgcluster.sh stop "$BUILD/pgcluster"' EXIT
# As many tests at once as there are cores this run may use (nproc follows
# taskset), never more: each test keeps about one core busy. No --test-load:
# CTest starts nothing, not even a first test, while the machine's load stays
# above it, so other work on the machine would hold the run for good. Each
# test's time limit allows for such work instead (tests/test-costs.cmake).
(cd "$BUILD" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

if command -v clang++ >/dev/null && [ -f fuzz/CMakeLists.txt ]; then
  FUZZ_BUILD=${ZANDREL_FUZZ_BUILD:-build-fuzz}
  CXX=clang++ CC=clang cmake -S fuzz -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$FUZZ_BUILD" --parallel
  (cd "$FUZZ_BUILD" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
fi
