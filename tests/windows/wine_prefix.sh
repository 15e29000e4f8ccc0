# A Wine prefix and an X server of a test's own, in a temporary folder removed with both when
# the shell that sourced this ends:
#   source tests/windows/wine_prefix.sh
#   start_wine_prefix      exports DISPLAY, WINEPREFIX, WINEDEBUG; makes the prefix
# The prefix maps the program's three faces to the Liberation faces of this machine, which
# are metric-compatible with them (Wine draws with the host's fonts through fontconfig).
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
  start_xvfb 1024x768x24
  trap stop_wine_prefix EXIT
  export WINEPREFIX=$wine_work/prefix WINEDEBUG=-all WINEARCH=win64
  # No offer to install Wine's .NET and HTML engines into the new prefix (no dialog, no wait),
  # and no menu entries on this machine's desktop for the shortcuts an installer makes.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  cat >"$wine_work/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Courier New"="Liberation Mono"
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
REG
  wine regedit /S "$(winepath -w "$wine_work/fonts.reg" 2>/dev/null)" >/dev/null 2>&1
  wineserver -w
}
