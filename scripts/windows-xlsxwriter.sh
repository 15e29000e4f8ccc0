#!/usr/bin/env bash
# Builds libxlsxwriter for Windows, and the zlib it needs, from Debian's own source packages,
# for the Windows build of the teacher's journal report (CMakeLists.txt runs it when it
# configures a Windows build).
#   scripts/windows-xlsxwriter.sh TOOLCHAIN_FILE WORK_DIR INSTALL_DIR
# Both source packages are fetched, checked and cached by scripts/debian-source.sh, each at the
# version of this machine's own (the Linux build's zlib1g-dev and libxlsxwriter-dev). Both are
# static libraries, so that the tools need no DLL beside them: INSTALL_DIR/lib/libz.a and
# libxlsxwriter.a, their headers in INSTALL_DIR/include. libxlsxwriter's zip writer is the
# minizip its source package carries (Debian's own build takes the system's minizip instead,
# which Windows has not), its MD5 the one it carries too (Debian's takes OpenSSL's).
set -euo pipefail

toolchain=$1
work=$2
prefix=$3
jobs=${VELLOMIR_JOBS:-8}
here=$(dirname "$0")
mkdir -p "$prefix/include" "$prefix/lib"

# zlib: its static library alone (the shared one and the examples are not needed).
"$here/debian-source.sh" zlib "$work/zlib" zlib1g-dev
cmake -S "$work/zlib/source" -B "$work/zlib/build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >"$work/zlib/configure.log" 2>&1 ||
  { cat "$work/zlib/configure.log" >&2; exit 1; }
cmake --build "$work/zlib/build" -j "$jobs" --target zlibstatic >"$work/zlib/build.log" 2>&1 ||
  { tail -n 40 "$work/zlib/build.log" >&2; exit 1; }
cp "$work/zlib/source/zlib.h" "$work/zlib/build/zconf.h" "$prefix/include/"
cp "$work/zlib/build/libzlibstatic.a" "$prefix/lib/libz.a"

"$here/debian-source.sh" libxlsxwriter "$work/xlsxwriter" libxlsxwriter-dev
cmake -S "$work/xlsxwriter/source" -B "$work/xlsxwriter/build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF -DUSE_OPENSSL_MD5=OFF -DUSE_STANDARD_TMPFILE=OFF \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" >"$work/xlsxwriter/configure.log" 2>&1 ||
  { cat "$work/xlsxwriter/configure.log" >&2; exit 1; }
cmake --build "$work/xlsxwriter/build" -j "$jobs" >"$work/xlsxwriter/build.log" 2>&1 ||
  { tail -n 40 "$work/xlsxwriter/build.log" >&2; exit 1; }
cmake --install "$work/xlsxwriter/build" >"$work/xlsxwriter/install.log" 2>&1 ||
  { cat "$work/xlsxwriter/install.log" >&2; exit 1; }
echo "windows-xlsxwriter: zlib and libxlsxwriter built into $prefix"
