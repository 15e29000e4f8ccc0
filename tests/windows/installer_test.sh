#!/usr/bin/env bash
# The installer under Wine: made by CPack from the build (installer_test.sh BUILD_DIR ARCH, ARCH
# win64 or win32, which a 64-bit Windows installs into "Program Files (x86)"), run
# silently (/S) in a new prefix; the program and its data are in Program Files, the Start-menu
# shortcut starts vellomir.exe in the install folder, "Programs and Features" lists it, the
# installed program starts from the shortcut's folder and is left through its menu with
# status 1; then the uninstaller, run silently too, leaves nothing behind. Installed again and
# upgraded three times with a teacher's edits between them, every edit is kept in a backup
# folder of its own, which the uninstaller then leaves in place (the teacher's own work). The
# installation ships settings.ini with everything off (UTF-8 with its mark); a silent install
# given /JOURNAL=FOLDER writes the folder into it, also over an existing installation and with
# the option quoted whole; a folder that does not exist stops it with status 2 and a line in
# its log; the uninstaller removes settings.ini as shipped and keeps a changed one.
set -euo pipefail
build=$(realpath "$1")
program_files="Program Files"
[ "${2:-win64}" = win64 ] || program_files="Program Files (x86)"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_prefix.sh"
start_wine_prefix
fail() { echo "installer_test: $*" >&2; exit 1; }

# A poll with a deadline: until COMMAND succeeds, or fail naming WHAT.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  for _ in $(seq $((seconds * 10))); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "waited ${seconds} s in vain for $what"
}

cpack --config "$build/CPackConfig.cmake" -B "$wine_work/package" >"$wine_work/cpack.log" 2>&1 ||
  { cat "$wine_work/cpack.log" >&2; fail "cpack failed"; }
setup=$(ls "$wine_work"/package/vellomir-*-setup.exe)

wine "$setup" /S
wineserver -w
installed="$WINEPREFIX/drive_c/$program_files/Vellomir"
for file in vellomir.exe ЧИТАЙТЕ.txt LICENSE.txt images geometry geometry/rot_con_1.vlm images/pages; do
  [ -e "$installed/$file" ] || fail "not installed: $file"
done
[ "$(ls "$installed/geometry" | wc -l)" -eq "$(ls "$build/data/geometry" | wc -l)" ] || fail "lesson files missing"
cmp -s "$installed/geometry/rot_con_1.vlm" "$build/data/geometry/rot_con_1.vlm" || fail "a lesson file differs"

shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vellomir/Vellomir.lnk"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
{ read -r target; read -r working; } < <(python3 "$here/shortcut.py" "$shortcut")
[ "$target" = "C:\\$program_files\\Vellomir\\vellomir.exe" ] || fail "the shortcut starts \"$target\""
[ "$working" = "C:\\$program_files\\Vellomir" ] || fail "the shortcut's working folder is \"$working\""
[ ! -e "$WINEPREFIX/drive_c/users/Public/Desktop/Vellomir.lnk" ] || fail "a silent install made a desktop shortcut"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vellomir'
wine reg query "$uninstall_key" /v DisplayName 2>/dev/null | grep -q 'Vellomir' ||
  fail "not listed in Programs and Features"
uninstaller=$(wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | sed -n 's/.*REG_SZ[[:space:]]*//p' | tr -d '\r"')
[ "$uninstaller" = "C:\\$program_files\\Vellomir\\Uninstall.exe" ] || fail "the uninstaller is \"$uninstaller\""

# The installed program, started as the shortcut starts it, shows its intro and leaves with
# status 1 through its menu: any key, then Escape.
(cd "$installed" && exec wine "$installed/vellomir.exe" 2>"$wine_work/program.err") &
program=$!
wait_for "the installed program's window" 60 xdotool search --name '^Vellomir$'
sleep_until_drawn() {
  import -window root "$wine_work/shot.png" 2>/dev/null &&
    [ "$(convert "$wine_work/shot.png" -format '%[pixel:p{512,2}]' info: 2>/dev/null)" != "srgb(0,0,0)" ]
}
wait_for "the intro drawn" 60 sleep_until_drawn
xdotool key space
sleep_until_menu() { xdotool key Escape; sleep 0.5; ! kill -0 "$program" 2>/dev/null; }
wait_for "the program to leave from its menu" 60 sleep_until_menu
status=0
wait "$program" || status=$?
[ "$status" -eq 1 ] || fail "the installed program ended with status $status"

uninstall() {
  wine "$installed/Uninstall.exe" /S _?="C:\\$program_files\\Vellomir"
  wineserver -w
  [ ! -e "$(dirname "$shortcut")" ] || fail "the Start-menu folder is left behind"
  ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "still listed in Programs and Features"
}
uninstall
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && ls -A | tr '\n' ' ')"

# The class journal's folder given to a silent install: settings.ini beside vellomir.exe, UTF-8
# with its mark, naming it; an upgrade without the option keeps it, one with the option quoted
# whole (as cmd passes it: exact_command.exe) changes it; a folder that does not exist leaves
# everything as it was, with status 2 and the reason in the log; the uninstaller keeps the file.
win() { local path=$1; echo "Z:${path//\//\\}"; }
journal_a="$wine_work/journal a"
journal_b="$wine_work/Журнал 10А"
mkdir -p "$journal_a" "$journal_b"
settings="$installed/settings.ini"
journal_named() { tr -d '\r' <"$settings" | grep -qxF "folder = \"$1\""; }
wine "$setup" /S "/JOURNAL=$(win "$journal_a")"
wineserver -w
# One mark: a second one would begin the first line, which the program then refuses.
[ "$(head -c 4 "$settings" | od -An -tx1 | tr -d ' \n')" = efbbbf23 ] || fail "settings.ini is not UTF-8 with one mark before its first comment"
journal_named "$(win "$journal_a")" || fail "settings.ini names no journal: $(cat "$settings")"
[ "$(grep -v '^folder = ' "$settings")" = "$(grep -v '^folder =' "$build/package/settings.ini")" ] ||
  fail "the shipped settings' other lines are not as shipped: $(cat "$settings")"
for line in 'order = random' 'shuffle_options = yes'; do
  grep -qx "$line"$'\r' "$settings" || fail "the installed settings lack «$line»: the tests would not differ from desk to desk"
done
wine "$setup" /S
wineserver -w
journal_named "$(win "$journal_a")" || fail "an upgrade did not keep settings.ini"
exact=$(win "$build/tests/windows/exact_command.exe")
printf '"%s" /S "/JOURNAL=%s"' "$(win "$setup")" "$(win "$journal_b")" >"$wine_work/command.txt"
wine "$exact" "$(win "$wine_work/command.txt")"
wineserver -w
journal_named "$(win "$journal_b")" || fail "the quoted /JOURNAL= over the installation did not change the folder: $(cat "$settings")"
status=0
wine "$setup" /S '/JOURNAL=Z:\nowhere\journal' || status=$?
wineserver -w
[ "$status" -eq 2 ] || fail "a missing journal folder ended the silent install with status $status"
journal_named "$(win "$journal_b")" || fail "the refused install changed settings.ini"
[ -f "$installed/vellomir.exe" ] || fail "the refused install removed the program"
log=$(find "$WINEPREFIX/drive_c/users" -name vellomir-setup.log | head -1)
[ -n "$log" ] && iconv -f UTF-16 -t UTF-8 "$log" | grep -qF 'Z:\nowhere\journal' || fail "no line in the setup log names the missing folder"
uninstall
[ "$(cd "$installed" && ls -A)" = settings.ini ] || fail "the uninstaller left $(cd "$installed" && ls -A | tr '\n' ' ')"
journal_named "$(win "$journal_b")" || fail "the kept settings.ini changed"
rm "$settings"
rmdir "$installed"

# Upgrades (the same installer again, silently) with a teacher's edits between them: each
# upgrade that finds changed or added lesson files moves them into a backup folder of its own,
# an upgrade that finds them as shipped keeps nothing, and geometry is the shipped one after each.
# The uninstaller keeps an edit made since, and leaves every backup.
wine "$setup" /S
wineserver -w
shipped_files=$(ls "$installed/geometry" | sort)
backups() { (cd "$installed" && ls -d geometry.old-* 2>/dev/null | sort); }
upgrade() {
  wine "$setup" /S
  wineserver -w
  cmp -s "$installed/geometry/rot_con_1.vlm" "$build/data/geometry/rot_con_1.vlm" || fail "the upgrade left an old lesson file"
  [ "$(ls "$installed/geometry" | sort)" = "$shipped_files" ] || fail "geometry is not the shipped folder after an upgrade"
}
# The backup that holds FILE with TEXT, or nothing.
holding() { grep -lx "$2" "$installed"/geometry.old-*/"$1" 2>/dev/null | tr -d '\r'; }

printf 'v1\r\n' >"$installed/geometry/rot_con_1.vlm"
printf 'notes\r\n' >"$installed/geometry/notes.txt"
upgrade
[ "$(backups | wc -l)" -eq 1 ] || fail "the first upgrade made the backups $(backups | tr '\n' ' ')"
printf 'v2\r\n' >"$installed/geometry/rot_con_1.vlm"
upgrade
upgrade
[ "$(backups | wc -l)" -eq 2 ] || fail "an upgrade over unchanged files kept something: $(backups | tr '\n' ' ')"
printf 'v3\r\n' >"$installed/geometry/rot_con_1.vlm"
upgrade
[ "$(backups | wc -l)" -eq 3 ] || fail "three upgrades with edits made the backups $(backups | tr '\n' ' ')"
for edit in v1 v2 v3; do
  [ -n "$(holding rot_con_1.vlm "$edit"$'\r')" ] || fail "the edit $edit of rot_con_1.vlm is in no backup"
done
[ -n "$(holding notes.txt notes$'\r')" ] || fail "the teacher's notes.txt is in no backup"

printf 'v4\r\n' >"$installed/geometry/rot_con_1.vlm"
uninstall
[ "$(backups | wc -l)" -eq 4 ] || fail "the uninstaller did not keep the last edit: $(backups | tr '\n' ' ')"
[ -n "$(holding rot_con_1.vlm v4$'\r')" ] || fail "the edit v4 made before the uninstall is in no backup"
left=$(cd "$installed" && ls -A | sort | tr '\n' ' ')
[ "$left" = "$(backups | tr '\n' ' ')" ] || fail "left behind after the upgrades: $left"
echo "installer_test: installed, started, left, uninstalled; the journal's folder from /JOURNAL= (quoted whole, over an installation, refused when missing); three upgrades and the uninstall kept every edit and the changed settings"
