#!/usr/bin/env bash
# Builds freeglut for Windows from Debian's own source package, for the Windows build of the
# program (CMakeLists.txt runs it when it configures a Windows build).
#   scripts/windows-freeglut.sh TOOLCHAIN_FILE WORK_DIR INSTALL_DIR
# The source package is fetched, checked and cached by scripts/debian-source.sh: the version of
# this machine's freeglut (the Linux build's libglut-dev), from the package sources its apt uses.
set -euo pipefail

toolchain=$1
work=$2
prefix=$3

"$(dirname "$0")/debian-source.sh" freeglut "$work" libglut-dev freeglut3-dev
source_dir=$work/source

cmake -S "$source_dir" -B "$work/build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DFREEGLUT_BUILD_DEMOS=OFF \
  -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "${VELLOMIR_JOBS:-8}" >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
echo "windows-freeglut: freeglut built into $prefix"
