# The Windows program, its data folder and its tests (run under Wine by ctest).
enable_language(RC)
include(${PROJECT_SOURCE_DIR}/cmake/windows/resources.cmake)
add_executable(vellomir app/main.cpp ${VELLOMIR_RESOURCE_SCRIPT})
target_link_libraries(vellomir PRIVATE vellomir_core)
# The GUI subsystem: no console window opens beside the program started from its shortcut;
# started from a console, the program attaches to it (platform/windows/console.cpp).
target_link_options(vellomir PRIVATE -mwindows $<$<CONFIG:Release>:-s>)

# The data folder beside the program: data/images and data/geometry, the lesson and test files
# in Windows-1251 with CR LF line ends, as a Windows editor writes them. The conversion runs on
# this machine: the converter is compiled for it at configure time (it needs only the code page).
set(VELLOMIR_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(HOST_ENCODER ${CMAKE_BINARY_DIR}/host/vellomir-encode)
set(HOST_ENCODER_SOURCES ${PROJECT_SOURCE_DIR}/tools/content/encode.cpp ${PROJECT_SOURCE_DIR}/tools/content/encode_main.cpp)
add_custom_command(
    OUTPUT ${HOST_ENCODER}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
    COMMAND c++ -std=c++20 -O1 -I${PROJECT_SOURCE_DIR} ${HOST_ENCODER_SOURCES} -o ${HOST_ENCODER}
    DEPENDS ${HOST_ENCODER_SOURCES} ${PROJECT_SOURCE_DIR}/tools/content/encode.h
            ${PROJECT_SOURCE_DIR}/platform/cp1251.h
    COMMENT "Compiling the lesson converter for this machine")

set(GEOMETRY_SOURCE_DIR ${PROJECT_SOURCE_DIR}/content/geometry)
file(GLOB GEOMETRY_SOURCES CONFIGURE_DEPENDS ${GEOMETRY_SOURCE_DIR}/*)
list(FILTER GEOMETRY_SOURCES EXCLUDE REGEX "/[.][^/]*$")
set(GEOMETRY_STAMP ${CMAKE_BINARY_DIR}/geometry.stamp)
add_custom_command(
    OUTPUT ${GEOMETRY_STAMP}
    COMMAND ${HOST_ENCODER} ${GEOMETRY_SOURCE_DIR} ${VELLOMIR_DATA_DIR}/geometry
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${VELLOMIR_DATA_DIR}/geometry
            -P ${PROJECT_SOURCE_DIR}/cmake/windows/crlf.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${GEOMETRY_STAMP}
    DEPENDS ${HOST_ENCODER} ${GEOMETRY_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/windows/crlf.cmake
    COMMENT "Converting the lessons and tests to Windows-1251 with CR LF")
add_custom_target(data ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/content -DDESTINATION=${VELLOMIR_DATA_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/assemble_data.cmake
    DEPENDS ${GEOMETRY_STAMP}
    COMMENT "Assembling the data folder")
add_dependencies(vellomir data)

# The installer's keeper of the teacher's lesson files and the teacher's tools (the content
# check and the journal report, console programs, and the launcher of their Start-menu
# entries), beside the program in the build folder.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)
set(VELLOMIR_TEACHER_TOOLS vellomir-journal vellomir-check vellomir-teacher)
set_target_properties(vellomir-keep ${VELLOMIR_TEACHER_TOOLS} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
foreach(tool ${VELLOMIR_TEACHER_TOOLS})
    target_link_options(${tool} PRIVATE $<$<CONFIG:Release>:-s>)
endforeach()

include(${PROJECT_SOURCE_DIR}/cmake/windows/package.cmake)

include(CTest)
if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()
