#!/usr/bin/env bash
# Fails when a C++ file of ours does not follow .clang-format. It takes clang-format 15 or later,
# the first to put in braces (InsertBraces).
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-$(command -v clang-format-15 || command -v clang-format)}
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
    xargs -0 -r "$format" --dry-run --Werror
echo "clang-format: clean"
