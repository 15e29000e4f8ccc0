#!/usr/bin/env bash
# The Windows release: scripts/build-windows.sh [OUTDIR]   (OUTDIR: dist/ of this checkout)
#   OUTDIR/vellomir-VERSION-win64/             the portable folder: vellomir.exe, images\,
#                                              geometry\ (Windows-1251, CR LF), ЧИТАЙТЕ.txt,
#                                              LICENSE.txt, settings.ini, and the teacher's
#                                              tools: vellomir-journal.exe, vellomir-check.exe
#                                              and their launcher vellomir-teacher.exe
#   OUTDIR/vellomir-VERSION-win64.zip          that folder zipped
#   OUTDIR/vellomir-VERSION-win64-setup.exe    the installer (NSIS, made by CPack)
# The Release build of the `windows` preset (mingw-w64; freeglut from Debian's source package,
# fetched once into the cache, see scripts/windows-freeglut.sh). VELLOMIR_WINDOWS_BUILD names
# another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./scripts/install-deps.sh windows

out=$(realpath -m "${1:-$root/dist}")
build=${VELLOMIR_WINDOWS_BUILD:-$root/build-windows}
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

cmake --preset windows -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# The program and its data, the teacher's tools, and the keeper the installer carries.
cmake --build "$build" -j "$jobs" --target vellomir data vellomir-journal vellomir-check vellomir-teacher vellomir-keep
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(sed -n 's/^VELLOMIR_WINDOWS_ARCH:INTERNAL=//p' "$build/CMakeCache.txt")
name=vellomir-$version-${arch:-win64}

mkdir -p "$out"
portable=$out/$name
rm -rf "$portable"
cmake --install "$build" --prefix "$portable" >/dev/null
cmake --install "$build" --prefix "$portable" --component tools >/dev/null
python3 scripts/windows-zip.py "$portable" "$out/$name.zip"

(cd "$build" && cpack -G NSIS -B "$build/package-output" >/dev/null)
mv -f "$build/package-output/$name-setup.exe" "$out/"
rm -rf "$build/package-output/_CPack_Packages"
echo "build-windows: $portable, $out/$name.zip, $out/$name-setup.exe"
