#!/usr/bin/env bash
# wine_run.sh passes on the status of the programs it runs: a Wine that only ends with the
# status the program's name asks for (fail3.exe: 3) stands in for the real one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fake=$(mktemp -d "${TMPDIR:-/tmp}/vellomir-fake-wine.XXXXXX")
trap 'rm -rf "$fake"' EXIT
cat >"$fake/wine" <<'WINE'
#!/bin/sh
case "$1" in
  *fail*) status=${1##*fail}; exit "${status%.exe}" ;;
  *) exit 0 ;;
esac
WINE
printf '#!/bin/sh\nexit 0\n' >"$fake/wineserver"
chmod +x "$fake/wine" "$fake/wineserver"
fail() { echo "wine_run_test: $*" >&2; exit 1; }

status=0
PATH=$fake:$PATH "$here/wine_run.sh" fail3.exe 2>/dev/null || status=$?
[ "$status" -eq 3 ] || fail "one program that ended with 3: wine_run.sh ended with $status"

status=0
said=$(PATH=$fake:$PATH "$here/wine_run.sh" --each good.exe fail5.exe good.exe 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "--each with a failing program ended with $status"
[ "$said" = "== fail5.exe failed: status 5" ] || fail "--each said \"$said\""
echo "wine_run_test: the statuses are passed on"
