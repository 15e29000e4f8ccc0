#!/usr/bin/env bash
# Fetches a Debian source package, checks it and unpacks it, for the libraries the Windows build
# compiles itself (scripts/windows-freeglut.sh, scripts/windows-xlsxwriter.sh).
#   scripts/debian-source.sh PACKAGE WORK_DIR [BINARY_PACKAGE ...]
# leaves the source, with Debian's patches applied as its build applies them, in
# WORK_DIR/source.
# Debian ships no Windows build of these libraries, so their source packages are fetched with
# `apt-get source`, through a package list of this script's own in WORK_DIR: the system's apt
# configuration is never changed, and the package sources (their URIs, suites and signing
# keyrings) are read from the system's configuration at run time, so that no mirror is written
# into this repository; every suite the system takes packages from is asked, its security
# updates among them. apt verifies what it fetches as it does for any package: the Release
# file's signature against the keyring named by Signed-By, the Sources index against the
# Release file's checksums, the .dsc against the Sources index, the tarballs against the .dsc;
# and dpkg-source checks the tarballs against the .dsc once more when it unpacks them. As root,
# apt fetches as its own unprivileged user (its sandbox), into a folder of WORK_DIR given to it.
# The verified source package is kept in the cache folder (VELLOMIR_CACHE, else
# ${XDG_CACHE_HOME:-$HOME/.cache}/vellomir), so that a second build, or a second clone on the
# same machine or a CI runner that keeps that folder, needs no download. The cache is the
# user's own, not /var/cache: the build runs without root, and one rm -r removes it.
# The cache holds one folder a source version, PACKAGE-source/VERSION, which is either whole
# or absent: a download goes into a folder of its own and is renamed into place once its
# files match the .dsc, so that an interrupted or a concurrent configure leaves no half of one.
# The version is the one of this machine's BINARY_PACKAGE (the Linux build's library of the
# same source), so that a Debian update of the library brings a new folder, and the others are
# removed. Every use checks the files against the .dsc's checksums again; a folder that fails is
# fetched anew.
set -euo pipefail

package=$1
work=$2
shift 2

cache_root=${VELLOMIR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellomir}/$package-source
mkdir -p "$work" "$cache_root"
say() { echo "debian-source: $*"; }

# The source version of this machine's library; empty where none is installed, and then
# whatever version the archive has now.
wanted=
if [ $# -gt 0 ]; then
  wanted=$(dpkg-query -W -f='${db:Status-Abbrev} ${source:Version}\n' "$@" 2>/dev/null |
    awk '$1 == "ii" { print $2; exit }' || true)
fi
# The cache's folder of a version: an epoch's colon is no part of a file name on every system.
folder_of() { printf '%s\n' "${1//:/_}"; }

# Whether FOLDER holds exactly one .dsc (of the wanted version, when one is wanted) and every
# file it lists, with the SHA-256 sums it gives.
verified() {
  local folder=$1 dsc sums
  dsc=$(ls "$folder"/"${package}"_*.dsc 2>/dev/null) || return 1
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
  local folder=$1 place
  place=$cache_root/$(folder_of "$2")
  if mv -T "$folder" "$place" 2>/dev/null; then return 0; fi
  rm -rf "$folder"
  verified "$place"
}

# The Debian release this machine runs.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || { echo "debian-source: no VERSION_CODENAME in /etc/os-release" >&2; exit 1; }

# The package sources this machine's apt takes the release's packages from, as deb-src stanzas:
# each deb822 stanza of Types deb whose suites are the release's own (bookworm,
# bookworm-updates, bookworm-security), and each one-line deb entry of sources.list that is.
system_sources() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v suite="$suite" '
      function flush() {
        kept = ""
        n = split(suites, s, " ")
        for (i = 1; i <= n; i++) if (s[i] == suite || index(s[i], suite "-") == 1) kept = kept " " s[i]
        if (types ~ /(^| )deb( |$)/ && kept != "" && uris != "") {
          printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\nSigned-By: %s\n\n", uris, kept,
                 (components == "" ? "main" : components),
                 (signed == "" ? "/usr/share/keyrings/debian-archive-keyring.gpg" : signed)
        }
        types = ""; suites = ""; uris = ""; signed = ""; components = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
      /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
      /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
      /^Components:/ { sub(/^Components:[ \t]*/, ""); components = $0 }
      /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); signed = $0 }
      END { flush() }' "$file"
  done
  if [ -f /etc/apt/sources.list ]; then
    awk -v suite="$suite" '
      $1 == "deb" {
        keyring = "/usr/share/keyrings/debian-archive-keyring.gpg"; i = 2
        if ($2 ~ /^\[/) {
          for (; i <= NF; i++) {
            if ($i ~ /signed-by=/) { keyring = $i; sub(/.*signed-by=/, "", keyring); sub(/\]$/, "", keyring) }
            if ($i ~ /\]$/) { i++; break }
          }
        }
        if ($(i + 1) == suite || index($(i + 1), suite "-") == 1) {
          components = ""
          for (j = i + 2; j <= NF; j++) components = components (components == "" ? "" : " ") $j
          printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: %s\n\n", $i, $(i + 1),
                 (components == "" ? "main" : components), keyring
        }
      }' /etc/apt/sources.list
  fi
}

cached=
if [ -n "$wanted" ]; then
  place=$cache_root/$(folder_of "$wanted")
  if [ -d "$place" ] && ! verified "$place"; then
    echo "debian-source: the cached source $package $wanted does not match its .dsc; fetching it again" >&2
    rm -rf "$place"
  fi
  [ ! -d "$place" ] || cached=$place
  # The files of the cache's first layout, loose in its folder: taken over when they are whole.
  if [ -z "$cached" ] && verified "$cache_root"; then
    staging=$(mktemp -d "$cache_root/.staging.XXXXXX")
    dsc=$(ls "$cache_root"/"${package}"_*.dsc)
    cp "$dsc" "$staging"/
    awk '/^Checksums-Sha256:/ { on = 1; next } on && /^ / { print $3; next } { on = 0 }' "$dsc" |
      while read -r file; do cp "$cache_root/$file" "$staging"/; done
    if verified "$staging" && put_in_place "$staging" "$wanted"; then cached=$place; fi
    rm -rf "$staging"
  fi
fi

if [ -z "$cached" ]; then
  sources=$(system_sources)
  if [ -z "$sources" ]; then
    echo "debian-source: no Debian package source for $suite in /etc/apt" >&2
    exit 1
  fi
  apt_dir=$work/apt
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/download"
  printf '%s\n' "$sources" >"$apt_dir/sources/source-package.sources"
  # As root, apt fetches as its user _apt: the folder it writes the files into is given to it.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$apt_dir/download"; fi
  options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
           -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
           -o Debug::NoLocking=true)
  request=$package
  [ -z "$wanted" ] || request=$package=$wanted
  say "fetching Debian's source package of $request ($suite) into $cache_root"
  apt-get -q "${options[@]}" update >"$apt_dir/update.log" 2>&1 ||
    { cat "$apt_dir/update.log" >&2; exit 1; }
  (cd "$apt_dir/download" && apt-get -q "${options[@]}" source --download-only "$request") >"$apt_dir/source.log" 2>&1 ||
    { cat "$apt_dir/source.log" >&2; exit 1; }
  staging=$(mktemp -d "$cache_root/.staging.XXXXXX")
  mv "$apt_dir/download"/* "$staging"/
  if ! verified "$staging"; then
    rm -rf "$staging"
    echo "debian-source: the fetched source package of $package does not match its .dsc" >&2
    exit 1
  fi
  [ -n "$wanted" ] || wanted=$(awk '/^Version:/ { print $2; exit }' "$staging"/"${package}"_*.dsc)
  put_in_place "$staging" "$wanted" ||
    { echo "debian-source: could not put the source package of $package into $cache_root" >&2; exit 1; }
  cached=$cache_root/$(folder_of "$wanted")
fi
# Another version's folder is an older Debian source: not used again.
for folder in "$cache_root"/*/; do
  [ "${folder%/}" = "$cached" ] || rm -rf "${folder%/}"
done
dsc=$(ls "$cached"/"${package}"_*.dsc)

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
say "$(basename "$dsc" .dsc) unpacked into $source_dir"
