#!/usr/bin/env bash
# Makes the menu entry of a tree installed under PREFIX visible to the desktop, or says how.
#   scripts/show-menu-entry.sh PREFIX
# Desktops read menu entries from share/applications under $XDG_DATA_HOME (~/.local/share) and
# under each folder of $XDG_DATA_DIRS (/usr/local/share:/usr/share). An entry installed under
# another prefix (/opt/vellomir, say) is never shown by itself:
#   - run as a user, the script links the entry and the icon into that user's own folders;
#   - run as root, it changes nothing outside PREFIX and prints the two links to make.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
entry=$prefix/share/applications/vellomir.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/vellomir.svg
[ -f "$entry" ] || { echo "show-menu-entry: no menu entry at $entry" >&2; exit 2; }

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
IFS=: read -r -a data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for dir in "$data_home" "${data_dirs[@]}"; do
  if [ -n "$dir" ] && [ "$(realpath -m "$dir")" = "$prefix/share" ]; then
    echo "install: the menu entry is $entry (Education: Vellomir)"
    exit 0
  fi
done

if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$data_home/applications" "$data_home/icons/hicolor/scalable/apps"
  ln -sfn "$entry" "$data_home/applications/vellomir.desktop"
  ln -sfn "$icon" "$data_home/icons/hicolor/scalable/apps/vellomir.svg"
  echo "install: the menu entry is $entry; the desktop does not look under $prefix/share, so it"
  echo "install: is linked into $data_home/applications (Education: Vellomir), and the icon too."
  echo "install: rm $data_home/applications/vellomir.desktop $data_home/icons/hicolor/scalable/apps/vellomir.svg"
  echo "install: removes the links again."
else
  echo "install: the menu entry is $entry, where no desktop looks for it. To show it to every"
  echo "install: user of the machine, link it and the icon into /usr/local/share:"
  echo "install:   ln -s $entry /usr/local/share/applications/"
  echo "install:   ln -s $icon /usr/local/share/icons/hicolor/scalable/apps/"
fi
