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
# dpkg-source checks the tarballs against the .dsc once more when it unpacks them. As root, apt
# fetches as its own unprivileged user (its sandbox), into a folder of WORK_DIR given to it.
# The verified source package is kept in the cache folder (VELLOMIR_CACHE, else
# ${XDG_CACHE_HOME:-$HOME/.cache}/vellomir), so that a second build, or a second clone on the
# same machine or a CI runner that keeps that folder, needs no download. The cache is the
# user's own, not /var/cache: the build runs without root, and one rm -r removes it.
# The cache holds one folder a source version, freeglut-source/VERSION, which is either whole
# or absent: a download goes into a folder of its own and is renamed into place once its
# files match the .dsc, so that an interrupted or a concurrent configure leaves no half of one.
# The version is the one of this machine's freeglut (the Linux build's libglut-dev), so that a
# Debian update of freeglut brings a new folder, and the others are removed. Every use checks
# the files against the .dsc's checksums again; a folder that fails is fetched anew.
set -euo pipefail

toolchain=$1
work=$2
prefix=$3
package=freeglut

cache_root=${VELLOMIR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellomir}/$package-source
mkdir -p "$work" "$cache_root"

# The source version of this machine's freeglut; empty where it is not installed, and then
# whatever version the archive has now.
wanted=$(dpkg-query -W -f='${db:Status-Abbrev} ${source:Version}\n' libglut-dev freeglut3-dev 2>/dev/null |
  awk '$1 == "ii" { print $2; exit }' || true)

# Whether FOLDER holds exactly one .dsc (of the wanted version, when one is wanted) and every
# file it lists, with the SHA-256 sums it gives.
verified() {
  local folder=$1 dsc sums
  dsc=$(ls "$folder"/${package}_*.dsc 2>/dev/null) || return 1
  [ "$(printf '%s\n' "$dsc" | wc -l)" -eq 1 ] || return 1
  if [ -n "$wanted" ]; then
    grep -qx "Version: $wanted" "$dsc" || return 1
  fi
  sums=$(awk '/^Checksums-Sha256:/ { on = 1; next } on && /^ / { print $1 "  " $3; next } { on = 0 }' "$dsc")
  [ -n "$sums" ] || return 1
  (cd "$folder" && printf '%s\n' "$sums" | sha256sum --check --quiet --strict >/dev/null 2>&1)
}

# A folder of the cache renamed into place: true when FOLDER is now the cache's whole copy of
# VERSION (another configure's, put there first, counts when it verifies).
put_in_place() {
  local folder=$1 version=$2
  if mv -T "$folder" "$cache_root/$version" 2>/dev/null; then return 0; fi
  rm -rf "$folder"
  verified "$cache_root/$version"
}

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

cached=
if [ -n "$wanted" ]; then
  if [ -d "$cache_root/$wanted" ] && ! verified "$cache_root/$wanted"; then
    echo "windows-freeglut: the cached source $wanted does not match its .dsc; fetching it again" >&2
    rm -rf "$cache_root/$wanted"
  fi
  [ ! -d "$cache_root/$wanted" ] || cached=$cache_root/$wanted
  # The files of the cache's first layout, loose in its folder: taken over when they are whole.
  if [ -z "$cached" ] && verified "$cache_root"; then
    staging=$(mktemp -d "$cache_root/.staging.XXXXXX")
    dsc=$(ls "$cache_root"/${package}_*.dsc)
    cp "$dsc" "$staging"/
    awk '/^Checksums-Sha256:/ { on = 1; next } on && /^ / { print $3; next } { on = 0 }' "$dsc" |
      while read -r file; do cp "$cache_root/$file" "$staging"/; done
    if verified "$staging" && put_in_place "$staging" "$wanted"; then cached=$cache_root/$wanted; fi
    rm -rf "$staging"
  fi
fi

if [ -z "$cached" ]; then
  read -r uri keyring < <(system_source) || true
  if [ -z "${uri:-}" ]; then
    echo "windows-freeglut: no Debian package source for $suite in /etc/apt" >&2
    exit 1
  fi
  [ "$keyring" != "-" ] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  apt_dir=$work/apt
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/download"
  cat >"$apt_dir/sources/source-package.sources" <<SOURCES
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: $keyring
SOURCES
  # As root, apt fetches as its user _apt: the folder it writes the files into is given to it.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$apt_dir/download"; fi
  options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
           -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
           -o Debug::NoLocking=true)
  request=$package
  [ -z "$wanted" ] || request=$package=$wanted
  echo "windows-freeglut: fetching Debian's source package of $request ($suite) into $cache_root"
  apt-get -q "${options[@]}" update >"$apt_dir/update.log" 2>&1 ||
    { cat "$apt_dir/update.log" >&2; exit 1; }
  (cd "$apt_dir/download" && apt-get -q "${options[@]}" source --download-only "$request") >"$apt_dir/source.log" 2>&1 ||
    { cat "$apt_dir/source.log" >&2; exit 1; }
  staging=$(mktemp -d "$cache_root/.staging.XXXXXX")
  mv "$apt_dir/download"/* "$staging"/
  if ! verified "$staging"; then
    rm -rf "$staging"
    echo "windows-freeglut: the fetched source package does not match its .dsc" >&2
    exit 1
  fi
  [ -n "$wanted" ] || wanted=$(awk '/^Version:/ { print $2; exit }' "$staging"/${package}_*.dsc)
  put_in_place "$staging" "$wanted" ||
    { echo "windows-freeglut: could not put the source package into $cache_root" >&2; exit 1; }
  cached=$cache_root/$wanted
fi
# Another version's folder is an older Debian source: not used again.
for folder in "$cache_root"/*/; do
  [ "${folder%/}" = "$cached" ] || rm -rf "${folder%/}"
done
dsc=$(ls "$cached"/${package}_*.dsc)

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
