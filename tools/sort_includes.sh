#!/usr/bin/env bash
# Sorts the include blocks of every C++ source in the tree as .clang-format
# says (the file's own header, other libraries' headers, the standard
# library's, ours), and changes nothing else: clang-format is given only the
# lines from a file's first include to its last.
#
#   tools/sort_includes.sh           sort them, and list the files changed
#   tools/sort_includes.sh --check   list the files it would change; status 1
#                                    if there are any
#
# Needs clang-format (Debian: clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = "--check" ] && check=true
sorted=$(mktemp)
trap 'rm -f "$sorted"' EXIT
changed=0
while IFS= read -r file; do
    lines=$(grep -n '^#include' "$file" | cut -d: -f1) || continue
    first=$(head -n 1 <<< "$lines")
    last=$(tail -n 1 <<< "$lines")
    clang-format --style=file --lines="$first:$last" "$file" > "$sorted"
    cmp -s "$file" "$sorted" && continue
    echo "$file"
    changed=$((changed + 1))
    $check || cat "$sorted" > "$file"
done < <(git ls-files '*.cpp' '*.h')
echo "$changed files $($check && echo "would change" || echo "changed")" >&2
if $check && [ "$changed" -gt 0 ]; then exit 1; fi
exit 0
