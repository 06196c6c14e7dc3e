#!/usr/bin/env bash
# Installs what is missing, builds Quendal and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
# Only the program and its help page: the tests and benchmarks are not needed to start it.
cmake --build --preset default --target quendal
# Quendal follows the user's locale for dates and amounts; on a machine without one (a fresh
# root shell) it starts with German settings, for which its texts are written.
case "${LC_ALL:-${LANG:-}}" in
    "" | C | C.UTF-8 | C.utf8 | POSIX) unset LC_ALL; export LANG=de_DE.UTF-8 ;;
esac
exec ./build/default/app/quendal
