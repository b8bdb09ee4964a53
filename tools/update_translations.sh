#!/usr/bin/env bash
# Refreshes translations/*.ts from the sources (new texts appear unfinished,
# texts no longer in the code are marked obsolete). Persian entries are then
# filled in by hand or with tools/fill_translations.py.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete src -ts translations/Zandrel_en.ts translations/Zandrel_fa.ts
