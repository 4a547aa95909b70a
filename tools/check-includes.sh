#!/usr/bin/env bash
# Checks that the folders of src/ include one another one way only: a file may include its own
# folder and the folders listed before its own, never one listed after it. A folder missing from
# the list fails the check, so a new one gets its place.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Lowest first; `.` is the root of src/ (the entry and the composition root).
order="platform engine events debug config data model art nativeExtensions display services features states ."

# Only our own headers count: a quoted include that names no file under src/ (a generated one
# is checked by its template) is left alone.
grep -rHo --include='*.h' --include='*.cpp' --include='*.in' '^#include "[^"]*"' . |
  sed -E 's#^\./##; s/:#include "([^"]*)"$/ \1/' |
  while read -r file included; do
    [[ -e "$included" || -e "$included.in" ]] && echo "$file $included"
  done |
  awk -v order="$order" '
    function folder(path) { return index(path, "/") ? substr(path, 1, index(path, "/") - 1) : "." }
    BEGIN { n = split(order, names, " "); for (i = 1; i <= n; ++i) rank[names[i]] = i }
    {
      from = folder($1); to = folder($2)
      if (!(from in rank) || !(to in rank)) {
        missing = (from in rank) ? to : from
        if (!(missing in told)) print "src/" missing " is not in the order of tools/check-includes.sh" > "/dev/stderr"
        told[missing] = 1; failed = 1; next
      }
      if (rank[to] > rank[from]) {
        print "src/" $1 " includes " $2 ": " from " may not include " to > "/dev/stderr"
        failed = 1
      }
    }
    END { exit failed }'
