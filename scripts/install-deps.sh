#!/usr/bin/env bash
# Installs the Debian packages that one use of this checkout needs, and only those.
#   scripts/install-deps.sh [SET ...]
#     program   building and running the program (./run.sh): the compiler, GLUT, OpenGL and
#               Mesa's software renderer, FreeType and fontconfig with the three font families,
#               stb_image's header; about 150 packages on a fresh Debian 12
#     tools     the program's set and what the teacher's tools add: the off-screen page
#               preview (OSMesa), the journal report's workbook writer (libxlsxwriter) and
#               the manual pages (scripts/install.sh)
#     package   the tools' set and what the Debian package adds: dpkg-shlibdeps and file(1)
#               (scripts/build-deb.sh)
#     windows   the Windows builds and their tests (scripts/build-windows.sh): the mingw-w64
#               cross compilers, apt-get source's unpacker for freeglut's source package, Wine
#               with its 32-bit half (adds the i386 architecture to dpkg) to run them here,
#               NSIS for the installer, Python for the portable zip
#     tests     everything: the sets above and the test suite's tools (./test.sh)
#     machine-check  what scripts/fresh-machine-check.sh needs to make a new Debian in a folder
# Without a set, the program's. Idempotent: it installs only what is missing and says what that
# is. Each package is here because a CMake file or a script of this checkout uses it; the fresh
# machine check (scripts/fresh-machine-check.sh) proves the lists on a new Debian.
set -euo pipefail

program=(
  # build
  cmake g++ make pkg-config
  # window, events, GLUT shapes; OpenGL 1.1 and GLU; the software renderer
  freeglut3-dev libgl-dev libglu1-mesa-dev libx11-dev libgl1-mesa-dri
  # glyph bitmaps for the bitmap fonts, and the faces they are made from
  libfreetype-dev libfontconfig-dev fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
  # picture decoding: the header the program compiles its decoder from (the tests and the page
  # preview also link Debian's library for its picture writer)
  libstb-dev
)
tools=(
  # the off-screen page preview
  libosmesa6-dev
  # the journal report's workbook (vellomir-journal --xlsx)
  libxlsxwriter-dev
  # the manual pages: formatted and indexed by man-db
  man-db groff-base
)
package=(
  # the Debian package (cpack -G DEB): its library dependencies, found by dpkg-shlibdeps in
  # the binaries that file(1) picks out
  dpkg-dev file
)
tests=(
  # GoogleTest and GoogleMock
  libgtest-dev libgmock-dev
  # a real X server with the keyboard layouts, key and pointer input, window look-ups,
  # screenshots and image comparison (ImageMagick's import, identify, convert)
  xvfb xkb-data x11-xkb-utils xdotool x11-utils imagemagick
  # the picture generator under tools/ (never linked into the program) and its rebuild test
  libcairo2-dev
  # tests of the installed tree: the menu entry and the icon
  desktop-file-utils librsvg2-bin
  # tests of the Debian package's policy (lintian) and of the software centre's metainfo
  # (appstreamcli validate)
  lintian appstream
  # fuzzing, sanitizers, memory checking
  clang libclang-rt-14-dev valgrind
  # a real spreadsheet program, headless, reads the class journal and gives its fields back
  libreoffice-calc-nogui
  # the journal report's page opened, drawn and printed by a real browser (headless)
  chromium
)

windows=(
  # the cross compiler (POSIX threads, so std::thread and friends work) and its binutils
  g++-mingw-w64-x86-64-posix
  # apt-get source checks and unpacks freeglut's Debian source package (dpkg-source)
  dpkg-dev
  # the 32-bit program (the i686 build)
  g++-mingw-w64-i686-posix
  # running the Windows build and its tests here; Wine draws text with the host's fonts
  # through fontconfig (the Liberation faces of the program's set stand in for Windows' own).
  # Its 32-bit half runs the installer (NSIS installers are 32-bit programs) and the 32-bit
  # build; it needs the i386 architecture, which this script adds to dpkg when it is missing
  wine wine64 wine32:i386
  # Wine's own faces, among them its Symbol, in the Symbol encoding the formula fonts address
  fonts-wine
  # OpenGL for the 32-bit programs under Wine: Mesa's software renderer of the i386 architecture
  libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
  # the installer (CPack's NSIS generator)
  nsis
  # the portable zip (scripts/windows-zip.py)
  python3
  # the program's icon, drawn from the desktop entry's picture and put into an .ico
  librsvg2-bin imagemagick
)

machine_check=(
  debootstrap git mount
)

usage() {
  echo "usage: $0 [program|tools|package|windows|tests|machine-check ...]" >&2
  exit 2
}

[ $# -gt 0 ] || set -- program
wanted=()
for set in "$@"; do
  case $set in
    program) wanted+=("${program[@]}") ;;
    tools) wanted+=("${program[@]}" "${tools[@]}") ;;
    package) wanted+=("${program[@]}" "${tools[@]}" "${package[@]}") ;;
    windows) wanted+=("${program[@]}" "${windows[@]}") ;;
    tests) wanted+=("${program[@]}" "${tools[@]}" "${package[@]}" "${windows[@]}" "${tests[@]}") ;;
    machine-check) wanted+=("${machine_check[@]}") ;;
    *) usage ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

command="apt-get install -y --no-install-recommends ${missing[*]}"
command="apt-get update && $command"
case " ${missing[*]}" in *:i386*) command="dpkg --add-architecture i386 && $command" ;; esac
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
  echo "install-deps: install them as root with:" >&2
  echo "  $command" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Packages of another architecture (wine32:i386) need it added to dpkg first.
for p in "${missing[@]}"; do
  case $p in
    *:*)
      arch=${p##*:}
      if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        echo "install-deps: adding the $arch architecture to dpkg (for $p)"
        dpkg --add-architecture "$arch"
      fi
      ;;
  esac
done
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
