#!/usr/bin/env bash
# Builds the program and installs it with its data, a launcher, a menu entry and an icon, the
# teacher's tools (vellomir-check, vellomir-preview) and the manual pages.
#   scripts/install.sh                 as a user: into ~/.local (no root needed once the
#                                      Debian packages are there)
#   sudo scripts/install.sh            as root: into /usr/local, for every user of the machine
#   scripts/install.sh PREFIX          into PREFIX
# Then start it with PREFIX/bin/vellomir, or from the desktop's menu (Education: Vellomir). A
# prefix the desktop does not search for menu entries (/opt/vellomir, say) gets links in the
# user's own folders, or, as root, the two commands that show it (scripts/show-menu-entry.sh).
# It builds what it installs alone, without the tests, in build-install/ (a build made as root stays
# out of the way of ./run.sh's build/). The list of installed files is
# build-install/install_manifest.txt; `xargs rm < build-install/install_manifest.txt` removes
# them again.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 1 ]; then
  echo "usage: $0 [PREFIX]" >&2
  exit 2
fi
if [ $# -eq 1 ]; then
  prefix=$1
elif [ "$(id -u)" -eq 0 ]; then
  prefix=/usr/local
else
  prefix=$HOME/.local
fi

./scripts/install-deps.sh tools
cmake -S . -B build-install -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-install -j "$(nproc)" --target installed_files
cmake --install build-install --prefix "$prefix"
echo "install: Vellomir is in $prefix; start it with $prefix/bin/vellomir"
./scripts/show-menu-entry.sh "$prefix"
