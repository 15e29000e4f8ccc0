#!/usr/bin/env bash
# The installer's own pages under Wine at 96 and 120 DPI (the prefix's LogPixels), walked with
# Next from the welcome to the components (installer_pages_test.sh BUILD_DIR): every page in
# Russian and drawn at that DPI, and every text on it whole (the class journal's page among
# them, and the teacher's tools' description, shown with the pointer on their item): measured
# by dialog_probe.exe inside the installer with the page's own font against its control, in
# pixels and dialog units, and drawn as the control draws it, no pixel outside the part of the
# control that shows. The measures, the texts and a screenshot of each page go into
# BUILD_DIR/installer-pages/ (NAME-96dpi.txt, NAME-96dpi-texts.txt, NAME-96dpi.png). An NSIS
# installer is a 32-bit program and the probe measures inside it: this is the 32-bit build's test.
set -euo pipefail
build=$(realpath "$1")
out=$build/installer-pages
rm -rf "$out"
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_prefix.sh"
start_wine_prefix
fail() { echo "installer_pages_test: $*" >&2; exit 1; }
win() { local path=$1; echo "Z:${path//\//\\}"; }
probe="$build/tests/windows/dialog_probe.exe"

cpack --config "$build/CPackConfig.cmake" -B "$wine_work/package" >"$wine_work/cpack.log" 2>&1 ||
  { cat "$wine_work/cpack.log" >&2; fail "cpack failed"; }
setup=$(ls "$wine_work"/package/vellomir-*-setup.exe)

title="Установка Vellomir"
# Each page by a text only it shows.
pages=("welcome|Вас приветствует" "licence|Лицензионное соглашение" "journal|Укажите папку журнала"
       "folder|Выбор папки установки" "start-menu|Папка в меню" "components|Компоненты устанавливаемой")
for dpi in 96 120; do
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
  wine "$setup" &
  installer=$!
  for page in "${pages[@]}"; do
    IFS='|' read -r name shows <<<"$page"
    wine "$probe" wait "$title" "$shows" 60 || fail "no page «$shows» at $dpi DPI"
    if [ "$name" = components ]; then
      # The teacher's tools' description, shown with the pointer on their item.
      wine "$probe" hover "$title" 1
      wine "$probe" wait "$title" "Отчёт по журналу класса" 30 || fail "no description of the teacher's tools at $dpi DPI"
    fi
    measured=$out/$name-${dpi}dpi.txt
    status=0
    wine "$probe" fit "$title" "$(win "$measured")" || status=$?
    [ "$status" -le 1 ] || fail "the $name page was not measured at $dpi DPI (status $status)"
    wine "$probe" texts "$title" "$(win "$out/$name-${dpi}dpi-texts.txt")"
    import -window root "$out/$name-${dpi}dpi.png"
    [ "$(tr -d '\r' <"$measured" | head -1)" = "dpi $dpi" ] || fail "the $name page drawn at $(head -1 "$measured")"
    [ "$status" -eq 0 ] || fail "a text of the $name page is cut at $dpi DPI: $(grep CUT "$measured")"
    grep -qP '^Button\t2\tОтмена\r?$' "$out/$name-${dpi}dpi-texts.txt" || fail "the $name page is not in Russian"
    wine "$probe" click "$title" 1
  done
  wineserver -k >/dev/null 2>&1 || true
  wait "$installer" || true
done
grep -qF 'Укажите папку журнала' "$out/journal-120dpi-texts.txt" || fail "the journal page's text is not on it"
echo "installer_pages_test: six pages in Russian at 96 and 120 DPI, every text whole; $out"
