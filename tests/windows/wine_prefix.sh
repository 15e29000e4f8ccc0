# A Wine prefix and an X server of a test's own, in a temporary folder removed with both when
# the shell that sourced this ends:
#   source tests/windows/wine_prefix.sh
#   start_wine_prefix [SCREEN]   starts Xvfb (SCREEN: 1024x768x24 unless given), exports
#                                DISPLAY, WINEPREFIX, WINEDEBUG; makes the prefix
# The prefix maps the program's faces to this machine's (wine_fonts.reg): the three text faces
# to the Liberation faces, which have their metrics, and Symbol to URW's Standard Symbols PS,
# which has its encoding (Wine draws with the host's fonts through fontconfig).
wine_work=

stop_wine_prefix() {
  if [ -n "$wine_work" ]; then
    WINEPREFIX=$wine_work/prefix wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$wine_work/prefix wineserver -w >/dev/null 2>&1 || true
  fi
  stop_xvfb
  [ -z "$wine_work" ] || rm -rf "$wine_work"
  wine_work=
}

start_wine_prefix() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  # shellcheck source=../../scripts/xvfb.sh
  source "$root/scripts/xvfb.sh"
  wine_work=$(mktemp -d "${TMPDIR:-/tmp}/vellomir-wine.XXXXXX")
  start_xvfb "${1:-1024x768x24}"
  trap stop_wine_prefix EXIT
  export WINEPREFIX=$wine_work/prefix WINEDEBUG=-all WINEARCH=win64
  # No offer to install Wine's .NET and HTML engines into the new prefix (no dialog, no wait),
  # and no menu entries on this machine's desktop for the shortcuts an installer makes.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  local reg=$root/tests/windows/wine_fonts.reg
  wine regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
  wineserver -w
}
