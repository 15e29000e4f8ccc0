# The part of the two Windows toolchain files they share: the compilers of the triplet, the
# Windows headers and libraries of mingw-w64 only (never the build machine's), and a program
# that needs no DLL beside it (libgcc, libstdc++ and winpthreads linked in).
set(CMAKE_C_COMPILER ${VELLOMIR_WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELLOMIR_WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELLOMIR_WINDOWS_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VELLOMIR_WINDOWS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Tests and tools built for Windows run under Wine on this machine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
