# The test profile of an OpenGL 1.1 (tests/gl11/README.md): a library preloaded in front of the
# real GL. It is named libGL.so.1, as the GL is, so that Wine's opening of the GL by that name
# finds it loaded; the real GL is its dependency by its file's path, which a stub library of
# that name puts into the profile's dependencies.
# The GL that Wine opens (libGL.so.1, of libgl-dev's libGL.so), not the program's own split one.
find_library(VELLOMIR_LEGACY_GL NAMES GL REQUIRED)
file(REAL_PATH ${VELLOMIR_LEGACY_GL} VELLOMIR_REAL_GL)
add_library(gl11_real_gl SHARED ${CMAKE_CURRENT_LIST_DIR}/real_gl_stub.cpp)
set_target_properties(gl11_real_gl PROPERTIES NO_SONAME ON)
target_link_options(gl11_real_gl PRIVATE "LINKER:-soname,${VELLOMIR_REAL_GL}")
add_library(gl11_profile SHARED ${CMAKE_CURRENT_LIST_DIR}/gl11_profile.cpp)
set_target_properties(gl11_profile PROPERTIES NO_SONAME ON OUTPUT_NAME vellomir-gl11)
target_link_options(gl11_profile PRIVATE "LINKER:-soname,libGL.so.1")
target_link_libraries(gl11_profile PRIVATE -Wl,--no-as-needed gl11_real_gl -Wl,--as-needed ${CMAKE_DL_LIBS})
set(VELLOMIR_GL11_PRELOAD "LD_PRELOAD=$<TARGET_FILE:gl11_profile>")
