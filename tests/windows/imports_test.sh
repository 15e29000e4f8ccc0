#!/usr/bin/env bash
# The Windows program loads on Windows 7 SP1: imports_test.sh PROGRAM.exe OBJDUMP. Its subsystem
# version is at most 6.1 (the loader refuses a newer one), it imports only from DLLs every
# Windows 7 has (no universal C runtime, no api-ms-win-* sets, no shcore), and none of the
# functions those DLLs gained in Windows 8 and later (or in Windows 7 updates only) that the
# C++ runtime, the thread library or freeglut could pull in.
set -euo pipefail
program=$1
objdump=$2
fail() { echo "imports_test: $*" >&2; exit 1; }

headers=$("$objdump" -p "$program")
major=$(sed -n 's/^MajorSubsystemVersion[[:space:]]*//p' <<<"$headers")
minor=$(sed -n 's/^MinorSubsystemVersion[[:space:]]*//p' <<<"$headers")
[ "$major" -lt 6 ] || { [ "$major" -eq 6 ] && [ "$minor" -le 1 ]; } ||
  fail "subsystem version $major.$minor is newer than Windows 7's 6.1"

# DLL names in any case, as the loader takes them.
windows7_dlls=" advapi32.dll gdi32.dll glu32.dll kernel32.dll opengl32.dll user32.dll winmm.dll msvcrt.dll shell32.dll ole32.dll "
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ -n "$dlls" ] || fail "no imports read from $program"
for dll in $dlls; do
  [[ $windows7_dlls == *" ${dll,,} "* ]] || fail "imports $dll, which is not one of Windows 7's own"
done

later_functions=(
  GetSystemTimePreciseAsFileTime CreateFile2 CopyFile2 WaitOnAddress WakeByAddressSingle
  WakeByAddressAll SetThreadDescription GetThreadDescription GetCurrentThreadStackLimits
  InitializeSynchronizationBarrier EnterSynchronizationBarrier GetOverlappedResultEx
  CreateFileMappingFromApp MapViewOfFileFromApp VirtualAllocFromApp SetDefaultDllDirectories
  AddDllDirectory RemoveDllDirectory GetDpiForWindow GetDpiForSystem SetProcessDpiAwarenessContext
  GetSystemMetricsForDpi AdjustWindowRectExForDpi EnableNonClientDpiScaling GetPointerInfo
  InitializeTouchInjection RegisterPointerInputTarget
)
imported=$(awk '/^The Import Tables/ {in_imports = 1; next} /^The / || /^PE File/ {in_imports = 0} /DLL Name:/ {in_table = in_imports; next} in_table && NF == 3 && $1 ~ /^[0-9a-f]+$/ {print $3}' <<<"$headers")
for function in "${later_functions[@]}"; do
  ! grep -qx "$function" <<<"$imported" || fail "imports $function, which Windows 7 SP1 lacks"
done
echo "imports_test: $(wc -l <<<"$imported") functions from $(wc -w <<<"$dlls") DLLs, all on Windows 7 SP1"
