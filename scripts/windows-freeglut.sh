#!/usr/bin/env bash
# Builds freeglut for Windows from Debian's own source package, for the Windows build of the
# program (CMakeLists.txt runs it when it configures a Windows build).
#   scripts/windows-freeglut.sh TOOLCHAIN_FILE WORK_DIR INSTALL_DIR
# Debian ships no Windows build of freeglut, so its source package is fetched with
# `apt-get source`, through a package list of this script's own in WORK_DIR: the system's apt
# configuration is never changed, and the package source (its URIs and its signing keyring) is
# read from the system's configuration at run time, so that no mirror is written into this
# repository. apt verifies what it fetches as it does for any package: the Release file's
# signature against the keyring named by Signed-By, the Sources index against the Release
# file's checksums, the .dsc against the Sources index, the tarballs against the .dsc; and
# dpkg-source checks the tarballs against the .dsc once more when it unpacks them.
# The verified source package is kept in the cache folder (VELLOMIR_CACHE, else
# ${XDG_CACHE_HOME:-$HOME/.cache}/vellomir), so that a second build, or a second clone on the
# same machine or a CI runner that keeps that folder, needs no download. The cache is the
# user's own, not /var/cache: the build runs without root, and one rm -r removes it.
set -euo pipefail

toolchain=$1
work=$2
prefix=$3
package=freeglut

cache=${VELLOMIR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellomir}/$package-source
mkdir -p "$work" "$cache"

# The Debian release this machine runs, and the package source its apt uses for it.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || { echo "windows-freeglut: no VERSION_CODENAME in /etc/os-release" >&2; exit 1; }

# URIs and Signed-By of the first deb822 stanza that serves the suite, else of the first
# one-line entry of sources.list that does.
system_source() {
  local file uri="" keyring=""
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    read -r uri keyring < <(awk -v suite="$suite" '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && uris != "") {
          split(uris, u, " "); print u[1], (signed == "" ? "-" : signed); found = 1; exit
        }
        types = ""; suites = ""; uris = ""; signed = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
      /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
      /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
      /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); signed = $0 }
      END { if (!found) flush() }' "$file") || true
    if [ -n "$uri" ]; then echo "$uri $keyring"; return; fi
  done
  if [ -f /etc/apt/sources.list ]; then
    awk -v suite="$suite" '
      $1 == "deb" {
        keyring = "-"; i = 2
        if ($2 ~ /^\[/) {
          for (; i <= NF; i++) {
            if ($i ~ /signed-by=/) { keyring = $i; sub(/.*signed-by=/, "", keyring); sub(/\]$/, "", keyring) }
            if ($i ~ /\]$/) { i++; break }
          }
        }
        if ($(i + 1) == suite) { print $i, keyring; exit }
      }' /etc/apt/sources.list
  fi
}

dsc=$(ls "$cache"/${package}_*.dsc 2>/dev/null | head -n 1 || true)
if [ -z "$dsc" ]; then
  read -r uri keyring < <(system_source) || true
  if [ -z "${uri:-}" ]; then
    echo "windows-freeglut: no Debian package source for $suite in /etc/apt" >&2
    exit 1
  fi
  [ "$keyring" != "-" ] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  apt_dir=$work/apt
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources/source-package.sources" <<SOURCES
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: $keyring
SOURCES
  options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
           -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
           -o Debug::NoLocking=true -o APT::Sandbox::User=root)
  echo "windows-freeglut: fetching Debian's source package of $package ($suite) into $cache"
  apt-get -q "${options[@]}" update >"$apt_dir/update.log" 2>&1 ||
    { cat "$apt_dir/update.log" >&2; exit 1; }
  download=$(mktemp -d "$cache/download.XXXXXX")
  (cd "$download" && apt-get -q "${options[@]}" source --download-only "$package") >"$apt_dir/source.log" 2>&1 ||
    { cat "$apt_dir/source.log" >&2; rm -rf "$download"; exit 1; }
  mv "$download"/* "$cache"/
  rmdir "$download"
  dsc=$(ls "$cache"/${package}_*.dsc | head -n 1)
fi

# Unpacked anew into the build's own folder, outside the source tree; dpkg-source checks the
# tarballs against the checksums of the .dsc (the signature of the .dsc itself was checked
# by apt through the signed Sources index when it was fetched).
source_dir=$work/source
rm -rf "$source_dir"
dpkg-source --no-copy --skip-patches -x "$dsc" "$source_dir" >"$work/unpack.log" 2>&1 ||
  { cat "$work/unpack.log" >&2; exit 1; }
# Debian's patches of the package, applied as its build would.
if [ -f "$source_dir/debian/patches/series" ]; then
  while read -r patch _; do
    case $patch in ''|'#'*) continue ;; esac
    patch -d "$source_dir" -p1 -s <"$source_dir/debian/patches/$patch"
  done <"$source_dir/debian/patches/series"
fi

cmake -S "$source_dir" -B "$work/build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DFREEGLUT_BUILD_DEMOS=OFF \
  -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "${VELLOMIR_JOBS:-8}" >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
echo "windows-freeglut: $(basename "$dsc" .dsc) built into $prefix"
