#!/usr/bin/env bash
# Makes docs/eingaben.png and docs/ergebnisse.png anew from the real window, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target bildschirmfotos
QT_QPA_PLATFORM=offscreen ./build/default/docs/bildschirmfotos docs
