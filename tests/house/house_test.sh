#!/usr/bin/env bash
# scripts/house.py on small trees of its own: a clean one passes; an include from a lower floor
# to a higher one (platform into the journal among them), a circle of two files, a circle of two folders on one floor, and the program
# including a test each fail, naming what they found.
set -euo pipefail
house=$(cd "$(dirname "$0")/../.." && pwd)/scripts/house.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# tree NAME FILE:INCLUDED...: a tree of empty sources, each including the ones named.
tree() {
  local dir=$work/$1
  shift
  for pair in "$@"; do
    local file=${pair%%:*} included=${pair#*:}
    mkdir -p "$dir/$(dirname "$file")"
    [ -z "$included" ] || echo "#include \"$included\"" >> "$dir/$file"
    touch "$dir/$file"
  done
  echo "$dir"
}

# expect NAME STATUS TEXT TREE: the script's status on the tree, and TEXT in what it printed.
failures=0
expect() {
  local name=$1 status=$2 text=$3 dir=$4 output code=0
  output=$(python3 "$house" "$dir") || code=$?
  if [ "$code" -ne "$status" ] || ! grep -qF -- "$text" <<< "$output"; then
    echo "house_test: $name: status $code (wanted $status), output:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  fi
}

expect "a house that depends only downward" 0 "No include runs upwards" \
  "$(tree clean app/a.cpp:lessons/b.h lessons/b.h:state/c.h state/c.h:base/d.h base/d.h:)"
expect "base reaching up into render" 1 "base/x.h includes render/y.h: from the base floor up to the render floor" \
  "$(tree upward base/x.h:render/y.h render/y.h:)"
expect "platform reaching up into the journal" 1 \
  "platform/journal_file.h includes journal/journal_record.h: from the platform floor up to the journal floor" \
  "$(tree platform platform/journal_file.h:journal/journal_record.h journal/journal_record.h:)"
expect "the cutting plane and the net including each other" 1 "a circle of files: viewer/a -> viewer/b -> viewer/a" \
  "$(tree units viewer/a.cpp:viewer/b.h viewer/b.cpp:viewer/a.h viewer/a.h: viewer/b.h:)"
expect "two screens including each other" 1 "a circle of folders: menu -> quiz -> menu" \
  "$(tree folders menu/m.cpp:quiz/q.h quiz/q.cpp:menu/m2.h menu/m2.h: quiz/q.h:)"
expect "the program including a test" 1 "the program never includes what stands beside it" \
  "$(tree beside render/r.cpp:tests/common/program.h tests/common/program.h:)"
[ "$failures" -eq 0 ]
