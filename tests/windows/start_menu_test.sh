#!/usr/bin/env bash
# The teacher's tools from the installer under Wine (start_menu_test.sh BUILD_DIR ARCH): a silent
# install given a journal folder of Cyrillic name puts vellomir-journal.exe, vellomir-check.exe
# and their launcher beside vellomir.exe, and two Start-menu entries that start the launcher in
# the install folder. Each entry is run as its shortcut says: «Отчёт по журналу класса» writes
# the page of the journal into the user's Documents and opens it, «Проверить уроки и настройки»
# keeps the check's output in a text file and opens it; the program that opens them is a
# stand-in registered for .html and .txt, which writes down what it was given. A journal that is
# off or cannot be read gets a message box that says so, and no page. A silent install with
# /NOTOOLS removes the tools and their entries, one without puts them back, and the uninstaller
# removes them with the program.
set -euo pipefail
build=$(realpath "$1")
program_files="Program Files"
[ "${2:-win64}" = win64 ] || program_files="Program Files (x86)"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_prefix.sh"
start_wine_prefix
fail() { echo "start_menu_test: $*" >&2; exit 1; }
# A poll with a deadline: until COMMAND succeeds, or fail naming WHAT.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  for _ in $(seq $((seconds * 10))); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "waited ${seconds} s in vain for $what"
}
win() { local path=$1; echo "Z:${path//\//\\}"; }
probe="$build/tests/windows/dialog_probe.exe"

cpack --config "$build/CPackConfig.cmake" -B "$wine_work/package" >"$wine_work/cpack.log" 2>&1 ||
  { cat "$wine_work/cpack.log" >&2; fail "cpack failed"; }
setup=$(ls "$wine_work"/package/vellomir-*-setup.exe)
# A command line run as cmd runs it, the installer's options in UTF-8 whatever the locale here.
run_exactly() {
  printf '%s' "$1" >"$wine_work/command.txt"
  wine "$build/tests/windows/exact_command.exe" "$(win "$wine_work/command.txt")"
  wineserver -w
}

# The user's Documents a folder of the prefix (not a link into this machine's home), and the
# stand-in as the program that opens pages and texts.
documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
[ ! -L "$documents" ] || rm "$documents"
mkdir -p "$documents"
opened="$wine_work/opened.txt"
reg_text() { local text=${1//\\/\\\\}; echo "${text//\"/\\\"}"; }
cat >"$wine_work/open.reg" <<EOF
REGEDIT4

[HKEY_CLASSES_ROOT\\.html]
@="VellomirTestOpen"

[HKEY_CLASSES_ROOT\\.txt]
@="VellomirTestOpen"

[HKEY_CLASSES_ROOT\\VellomirTestOpen\\shell\\open\\command]
@="$(reg_text "\"$(win "$build/tests/windows/open_stand_in.exe")\" \"$(win "$opened")\" \"%1\"")"
EOF
wine regedit /S "$(win "$wine_work/open.reg")"
wineserver -w

# A journal of one machine, as the program writes it (UTF-8 with its mark, ";", CR LF).
journal="$wine_work/Журнал 10А"
mkdir -p "$journal"
{
  printf '\xef\xbb\xbfДата и время;Компьютер;Класс;Ученик;Тест;Название теста;Завершён;Вопросы;Ответы;Верно;Верных;Неверных;Процент;Оценка;Секунд;Версия\r\n'
  printf '2026-12-21T10:05:31+03:00;ПК-1;10А;Иванова Мария;1;Многогранники;да;3 17 5;2 2 1;+ + +;3;0;100;5;95;1.0\r\n'
  printf '2026-12-21T10:07:02+03:00;ПК-1;10А;Пётр Ёлкин;1;Многогранники;да;3 17 5;2 3 1;+ - -;1;2;33;2;140;1.0\r\n'
} >"$journal/ПК-1-0000aaaa.csv"
cp "$journal/ПК-1-0000aaaa.csv" "$wine_work/journal.before"
run_exactly "\"$(win "$setup")\" /S \"/JOURNAL=$(win "$journal")\""

installed="$WINEPREFIX/drive_c/$program_files/Vellomir"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vellomir"
for file in vellomir-journal.exe vellomir-check.exe vellomir-teacher.exe; do
  cmp -s "$installed/$file" "$build/$file" || fail "$file not installed as built"
done
# Target, working folder and arguments of each entry.
for entry in "Отчёт по журналу класса|report" "Проверить уроки и настройки|check"; do
  name=${entry%|*}
  [ -f "$menu/$name.lnk" ] || fail "no Start-menu entry «$name»: $(ls "$menu" | tr '\n' ' ')"
  { read -r target; read -r working; read -r arguments; } < <(python3 "$here/shortcut.py" "$menu/$name.lnk")
  [ "$target" = "C:\\$program_files\\Vellomir\\vellomir-teacher.exe" ] || fail "«$name» starts \"$target\""
  [ "$working" = "C:\\$program_files\\Vellomir" ] || fail "«$name» starts in \"$working\""
  [ "$arguments" = "${entry#*|}" ] || fail "«$name» gives the arguments \"$arguments\""
done
[ -f "$menu/Удалить Vellomir.lnk" ] || fail "no Start-menu entry «Удалить Vellomir»: $(ls "$menu" | tr '\n' ' ')"

# An entry as its shortcut starts it; its status.
entry() {
  local status=0
  (cd "$installed" && wine "$installed/vellomir-teacher.exe" "$1") || status=$?
  return "$status"
}
page="$documents/Отчёт по журналу класса $(date +%Y-%m-%d).html"
status=0
entry report || status=$?
[ "$status" -eq 0 ] || fail "«Отчёт по журналу класса» ended with status $status"
[ -f "$page" ] || fail "no page in Documents: $(ls "$documents" | tr '\n' ' ')"
for part in '<!DOCTYPE html>' 'Иванова Мария' 'Пётр Ёлкин' 'Многогранники'; do
  grep -qF "$part" "$page" || fail "the page lacks «$part»"
done
# The system starts the stand-in and does not wait for it.
wait_for "the page opened" 60 test -s "$opened"
[ "$(tr -d '\r' <"$opened")" = "C:\\users\\$(id -un)\\Documents\\$(basename "$page")" ] ||
  fail "the page was not opened: the stand-in got «$(cat "$opened")»"
cmp -s "$journal/ПК-1-0000aaaa.csv" "$wine_work/journal.before" || fail "the report changed the journal"
[ "$(ls "$journal")" = "ПК-1-0000aaaa.csv" ] || fail "the report wrote into the journal folder"

rm "$opened"
status=0
entry check || status=$?
[ "$status" -eq 0 ] || fail "«Проверить уроки и настройки» ended with status $status"
wait_for "the check's file opened" 60 test -s "$opened"
checked=$(tr -d '\r' <"$opened")
case "$checked" in *'\Проверка уроков и настроек Vellomir.txt') ;; *) fail "the check's file was not opened: «$checked»" ;; esac
check_file="$WINEPREFIX/drive_c/${checked#C:\\}"
check_file=${check_file//\\//}
[ "$(head -c 3 "$check_file" | od -An -tx1 | tr -d ' \n')" = efbbbf ] || fail "the check's file has no UTF-8 mark"
for part in "Папка данных: C:\\$program_files\\Vellomir" "Журнал: $(win "$journal")" 'Ошибок нет.'; do
  tr -d '\r' <"$check_file" | grep -qF "$part" || fail "the check's file lacks «$part»: $(cat "$check_file")"
done
! grep -q $'[^\r]$' "$check_file" || fail "a line of the check's file does not end with CR LF"

# The journal off, then away: a message box says so, and no page is written.
# The message box of a run of the report; its texts in box.txt.
told() {
  rm -f "$page" "$wine_work/box.txt"
  (cd "$installed" && exec wine "$installed/vellomir-teacher.exe" report) &
  local launcher=$!
  wine "$probe" wait "Vellomir" "" 60 || fail "no message box for $1"
  wine "$probe" texts "Vellomir" "$(win "$wine_work/box.txt")"
  wine "$probe" click "Vellomir" 1
  local status=0
  wait "$launcher" || status=$?
  [ "$status" -eq 1 ] || fail "the report of $1 ended with status $status"
  [ ! -e "$page" ] || fail "a page was written with $1"
  tr -d '\r' <"$wine_work/box.txt" >"$wine_work/box.lf"
}
settings="$installed/settings.ini"
keep() { (cd "$installed" && wine "$installed/vellomir-keep.exe" "$@"); wineserver -w; }
keep set-journal ""
told "the journal off"
grep -qF 'Журнал класса выключен' "$wine_work/box.lf" || fail "the box does not say the journal is off: $(cat "$wine_work/box.lf")"
grep -qF "C:\\$program_files\\Vellomir\\settings.ini" "$wine_work/box.lf" || fail "the box names no settings file"
keep set-journal 'Z:\nowhere\journal'
told "the journal away"
grep -qF 'Папка журнала недоступна' "$wine_work/box.lf" || fail "the box does not say the journal is away: $(cat "$wine_work/box.lf")"
grep -qF 'Z:\nowhere\journal' "$wine_work/box.lf" || fail "the box does not name the folder: $(cat "$wine_work/box.lf")"

# Without the tools, and with them again.
tools_gone() {
  for file in vellomir-journal.exe vellomir-check.exe vellomir-teacher.exe "$menu/Отчёт по журналу класса.lnk" \
              "$menu/Проверить уроки и настройки.lnk"; do
    [ ! -e "$installed/$file" ] && [ ! -e "$file" ] || return 1
  done
}
run_exactly "\"$(win "$setup")\" /S /NOTOOLS"
tools_gone || fail "/NOTOOLS left the tools: $(ls "$installed" "$menu" | tr '\n' ' ')"
[ -f "$installed/vellomir.exe" ] && [ -f "$menu/Vellomir.lnk" ] || fail "/NOTOOLS removed the program"
run_exactly "\"$(win "$setup")\" /S"
[ -f "$installed/vellomir-teacher.exe" ] && [ -f "$menu/Отчёт по журналу класса.lnk" ] || fail "an upgrade did not bring the tools back"

wine "$installed/Uninstall.exe" /S _?="C:\\$program_files\\Vellomir"
wineserver -w
tools_gone || fail "the uninstaller left the tools"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder: $(ls "$menu" | tr '\n' ' ')"
[ "$(cd "$installed" && ls -A)" = settings.ini ] || fail "the uninstaller left $(cd "$installed" && ls -A | tr '\n' ' ')"
echo "start_menu_test: the tools and their entries installed; the report opened from Documents, the check's file opened; the journal off and away told in a message box; /NOTOOLS, the upgrade and the uninstaller"
