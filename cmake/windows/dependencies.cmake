# The libraries of the Windows build, from Debian's packages only: freeglut built from its
# Debian source package by scripts/windows-freeglut.sh, libxlsxwriter and its zlib (for the
# teacher's journal report) from theirs by scripts/windows-xlsxwriter.sh (each once a build
# folder; the source packages are cached). The picture decoder is compiled into the readers
# (cmake/readers.cmake).
set(VELLOMIR_FREEGLUT_DIR ${CMAKE_BINARY_DIR}/freeglut)
set(VELLOMIR_FREEGLUT_LIBRARY ${VELLOMIR_FREEGLUT_DIR}/lib/libfreeglut_static.a)
if(NOT EXISTS ${VELLOMIR_FREEGLUT_LIBRARY})
    execute_process(
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-freeglut.sh ${CMAKE_TOOLCHAIN_FILE}
                ${CMAKE_BINARY_DIR}/freeglut-work ${VELLOMIR_FREEGLUT_DIR}
        RESULT_VARIABLE freeglut_result)
    if(NOT freeglut_result EQUAL 0 OR NOT EXISTS ${VELLOMIR_FREEGLUT_LIBRARY})
        message(FATAL_ERROR "freeglut for Windows could not be built (scripts/windows-freeglut.sh)")
    endif()
endif()
add_library(vellomir_freeglut STATIC IMPORTED)
set_target_properties(vellomir_freeglut PROPERTIES
    IMPORTED_LOCATION ${VELLOMIR_FREEGLUT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${VELLOMIR_FREEGLUT_DIR}/include
    INTERFACE_COMPILE_DEFINITIONS FREEGLUT_STATIC
    INTERFACE_LINK_LIBRARIES "opengl32;glu32;gdi32;winmm")
set(VELLOMIR_DISPLAY_LIBRARIES vellomir_freeglut opengl32 glu32 gdi32 user32)

set(VELLOMIR_XLSXWRITER_DIR ${CMAKE_BINARY_DIR}/xlsxwriter)
set(VELLOMIR_XLSXWRITER_LIBRARY ${VELLOMIR_XLSXWRITER_DIR}/lib/libxlsxwriter.a)
if(NOT EXISTS ${VELLOMIR_XLSXWRITER_LIBRARY})
    execute_process(
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-xlsxwriter.sh ${CMAKE_TOOLCHAIN_FILE}
                ${CMAKE_BINARY_DIR}/xlsxwriter-work ${VELLOMIR_XLSXWRITER_DIR}
        RESULT_VARIABLE xlsxwriter_result)
    if(NOT xlsxwriter_result EQUAL 0 OR NOT EXISTS ${VELLOMIR_XLSXWRITER_LIBRARY})
        message(FATAL_ERROR "libxlsxwriter for Windows could not be built (scripts/windows-xlsxwriter.sh)")
    endif()
endif()
add_library(vellomir_zlib STATIC IMPORTED)
set_target_properties(vellomir_zlib PROPERTIES IMPORTED_LOCATION ${VELLOMIR_XLSXWRITER_DIR}/lib/libz.a)
add_library(vellomir_xlsxwriter STATIC IMPORTED)
set_target_properties(vellomir_xlsxwriter PROPERTIES
    IMPORTED_LOCATION ${VELLOMIR_XLSXWRITER_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${VELLOMIR_XLSXWRITER_DIR}/include
    INTERFACE_LINK_LIBRARIES vellomir_zlib)

# Windows 7 SP1 is the oldest system the program is built for: no newer API is declared.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX)
