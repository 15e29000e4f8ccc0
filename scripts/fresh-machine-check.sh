#!/usr/bin/env bash
# The README's two commands on a new Debian machine: a minimal Debian 12 (debootstrap's minbase
# with git, nothing else) gets a clone of this checkout's current commit, then runs `./run.sh`
# (which must build the program and reach it: with no display there, it ends with the
# program's one-line report and status 2) and `CI=true ./test.sh`, and prints the time of each.
# Run it as root before a change to a dependency lands: a package on the developers' machines
# but missing from scripts/install-deps.sh fails here, and nowhere else.
#   scripts/fresh-machine-check.sh            the check (the bootstrapped tree is made once)
#   scripts/fresh-machine-check.sh --refresh  the bootstrapped tree made anew first
# The bootstrapped tree is kept in $VELLOMIR_FRESH_CACHE (default /var/cache/vellomir/fresh-debian),
# outside the repository; every run works in a copy of it under /var/tmp, removed at the end.
# Packages come from the package source this machine's apt uses, read from its configuration
# when the check runs. Every mount the check makes is undone, however it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

refresh=false
case ${1:-} in
  "") ;;
  --refresh) refresh=true ;;
  *) echo "usage: $0 [--refresh]" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "fresh-machine-check: run it as root (debootstrap, chroot, mount)" >&2; exit 2; }
./scripts/install-deps.sh machine-check

commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "fresh-machine-check: the work tree has uncommitted changes; they are not part of the check"
fi

# The package source: the repository apt reads this system's release from, and every other
# index target of the same system, as apt's own configuration names them.
. /etc/os-release
release=${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}
mirror=$(apt-get indextargets "Created-By: Packages" "Release: $release" --format '$(REPO_URI)' | head -n1)
[ -n "$mirror" ] || { echo "fresh-machine-check: apt has no package source for $release" >&2; exit 1; }
sources=$(apt-get indextargets "Created-By: Packages" --format 'deb $(REPO_URI) $(RELEASE) $(COMPONENT)' | sort -u)
apt_settings=$(apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy|Retries) ' || true)

cache=${VELLOMIR_FRESH_CACHE:-/var/cache/vellomir/fresh-debian}
base=$cache/$release-minbase
if $refresh || [ ! -f "$base/.complete" ]; then
  rm -rf --one-file-system "$base"
  mkdir -p "$cache"
  echo "fresh-machine-check: bootstrapping Debian $release (minbase, git) from $mirror into $base"
  start=$SECONDS
  debootstrap --variant=minbase --include=git "$release" "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { echo "fresh-machine-check: debootstrap failed; its log is $cache/debootstrap.log" >&2; exit 1; }
  apt-get -o RootDir="$base" clean 2>/dev/null || true
  touch "$base/.complete"
  echo "fresh-machine-check: bootstrapped in $((SECONDS - start)) s"
fi

root=$(mktemp -d /var/tmp/vellomir-fresh.XXXXXX)
mounts=()
cleanup() {
  local status=$?
  set +e
  # Nothing started in the tree may outlive the check, nor hold a mount.
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill -9 "${process#/proc/}" 2>/dev/null
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount --recursive "${mounts[i]}" 2>/dev/null || umount --recursive --lazy "${mounts[i]}"
  done
  if findmnt --list --noheadings --output TARGET | grep -q "^$root/"; then
    echo "fresh-machine-check: mounts remain under $root; it is left in place" >&2
    status=1
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cp -a "$base/." "$root/"
rm -f "$root/.complete"
printf '%s\n' "$sources" >"$root/etc/apt/sources.list"
rm -f "$root"/etc/apt/sources.list.d/*
[ -z "$apt_settings" ] || printf '%s\n' "$apt_settings" >"$root/etc/apt/apt.conf.d/99fresh-machine-check"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
cp /etc/hosts "$root/etc/hosts"

mount_into() {
  mkdir -p "$root$2"
  mounts+=("$root$2")
  mount "${@:3}" "$1" "$root$2"
}
mount_into proc /proc -t proc
mount_into sysfs /sys -t sysfs
mount_into /dev /dev --rbind
mount --make-rslave "$root/dev"

git clone --quiet --no-hardlinks "$repo" "$root/root/vellomir"
git -C "$root/root/vellomir" checkout --quiet --detach "$commit"

in_tree() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
installed() {
  in_tree dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' |
    awk '$1 == "ii" { n++; kib += $2 } END { printf "%d packages, %.0f MiB installed", n, kib / 1024 }'
}

echo "fresh-machine-check: commit $commit on Debian $release, $(installed)"

echo "== ./run.sh (no display)"
start=$SECONDS
set +e
in_tree bash -c 'cd /root/vellomir && ./run.sh' >"$root/run.log" 2>&1
run_status=$?
set -e
run_time=$((SECONDS - start))
tail -n 3 "$root/run.log"
expected='Vellomir needs a graphical display (X11): none at "".'
if [ "$run_status" -ne 2 ] || ! tail -n 1 "$root/run.log" | grep -qF "$expected"; then
  echo "fresh-machine-check: ./run.sh did not reach the program (status $run_status); its output:" >&2
  cat "$root/run.log" >&2
  exit 1
fi
for test_package in libgtest-dev libgmock-dev xvfb clang valgrind libcairo2-dev libosmesa6-dev; do
  if in_tree dpkg-query -W -f='${db:Status-Abbrev}' "$test_package" 2>/dev/null | grep -q '^ii'; then
    echo "fresh-machine-check: ./run.sh installed $test_package, which only the tests need" >&2
    exit 1
  fi
done
echo "fresh-machine-check: ./run.sh built and started the program in ${run_time} s, status 2 with no display; $(installed)"

echo "== CI=true ./test.sh"
start=$SECONDS
set +e
in_tree CI=true bash -c 'cd /root/vellomir && ./test.sh' >"$root/test.log" 2>&1
test_status=$?
set -e
test_time=$((SECONDS - start))
grep -E '^(== |[0-9]+% tests passed|Total Test time)' "$root/test.log" || true
if [ "$test_status" -ne 0 ]; then
  mkdir -p "$cache"
  cp "$root/test.log" "$cache/test.log"
  echo "fresh-machine-check: CI=true ./test.sh failed (status $test_status) after ${test_time} s; its log is $cache/test.log" >&2
  exit 1
fi
echo "fresh-machine-check: CI=true ./test.sh passed in ${test_time} s on $(nproc) CPUs; $(installed)"
echo "fresh-machine-check: passed (./run.sh ${run_time} s, ./test.sh ${test_time} s)"
