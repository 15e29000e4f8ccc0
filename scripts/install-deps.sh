#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need.
# Idempotent: it installs only what is missing and says what that is.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  # window, events, GLUT shapes; OpenGL 1.1 and GLU; the software renderer
  freeglut3-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  # glyph bitmaps for the bitmap fonts, and the faces they are made from
  libfreetype-dev libfontconfig-dev fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
  # picture decoding
  libstb-dev
  # the picture generator under tools/ (never linked into the program)
  libcairo2-dev
  # tests: GoogleTest, a real X server, key and pointer input, screenshots, keyboard layouts
  libgtest-dev xvfb xdotool x11-utils imagemagick x11-xkb-utils
  # tests of the installed tree: the menu entry and the icon
  desktop-file-utils librsvg2-bin
  # the Debian package (cpack -G DEB): its library dependencies, found by dpkg-shlibdeps in
  # the binaries that file(1) picks out; the manual pages, formatted and indexed by man-db
  dpkg-dev file man-db groff-base
  # fuzzing, sanitizers, memory checking
  clang libclang-rt-14-dev valgrind
  # the off-screen page preview
  libosmesa6-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
  echo "install-deps: install them as root with:" >&2
  echo "  apt-get update && $command" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
