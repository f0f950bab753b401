#!/usr/bin/env bash
# Checks every C++ file git knows against the house style (.clang-format at the root) and
# names the files that differ; `tools/check_format.sh --fix` rewrites them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/zantho-format.$$; then
  echo "files not in the house style (fix with tools/check_format.sh --fix):"
  grep -oE '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: (warning|error)' /tmp/zantho-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/  /'
  rm -f /tmp/zantho-format.$$
  exit 1
fi
rm -f /tmp/zantho-format.$$
echo "format: all ${#files[@]} C++ files in the house style"
