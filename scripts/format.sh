#!/usr/bin/env bash
# Lays out every C++ file of the repository as .clang-format says. With --pruefen it changes
# nothing and fails on the first file that is laid out otherwise (what CI runs).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--pruefen" ]; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
fi
