#!/usr/bin/env bash
# Builds the two Debian packages of Vellomir from this checkout:
#   vellomir_VERSION_ARCH.deb           the program and its data: what a pupil's machine needs
#   vellomir-teacher_VERSION_ARCH.deb   the teachers' tools (the content check, the page preview)
#   scripts/build-deb.sh            the packages in build-deb/
#   scripts/build-deb.sh OUTDIR     the packages in OUTDIR
# Install with `sudo apt install ./vellomir_*.deb` (and ./vellomir-teacher_*.deb on a teacher's
# machine), which also installs the packages they depend on; remove with `sudo apt remove
# vellomir` (which takes vellomir-teacher with it).
# The program and its tools are built alone, as a Release build without the tests, in
# build-deb/, out of the way of ./run.sh's build/ and scripts/install.sh's build-install/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 1 ]; then
  echo "usage: $0 [OUTDIR]" >&2
  exit 2
fi
outdir=$(realpath -m "${1:-build-deb}")

./scripts/install-deps.sh package
# cpack runs the install rules of the build folder after building its preinstall target; without
# the dependency on `all`, that builds only what is installed, not the other content tools.
# Built with the flags Debian builds its own packages with, all of its hardening included (stack
# protector, fortified string functions, read-only relocations bound at start-up), as
# dpkg-buildflags gives them; given on the command line, so a build folder made before follows.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb -j "${VELLOMIR_JOBS:-$(nproc)}" --target installed_files
# cpack leaves its staging folder (_CPack_Packages) beside the packages: all stay in build-deb/,
# and only the packages are copied to OUTDIR.
cpack -G DEB --config build-deb/CPackConfig.cmake -B build-deb >/dev/null
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build-deb/CPackConfig.cmake)
mkdir -p "$outdir"
for package in vellomir vellomir-teacher; do
  name="${package}_${version}_$(dpkg --print-architecture).deb"
  [ -f "build-deb/$name" ] || { echo "build-deb: cpack made no build-deb/$name" >&2; exit 1; }
  [ "$outdir" = "$(realpath build-deb)" ] || cp "build-deb/$name" "$outdir/"
  echo "build-deb: $outdir/$name"
done
