# The Windows program's resources (cmake/windows/vellomir.rc.in): the icon made from the desktop
# entry's picture (rsvg-convert draws it at each size Windows asks for, ImageMagick puts the
# sizes into one .ico), the manifest and the version information.
find_program(VELLOMIR_RSVG rsvg-convert REQUIRED)
find_program(VELLOMIR_CONVERT convert REQUIRED)
set(VELLOMIR_ICON ${CMAKE_BINARY_DIR}/resources/vellomir.ico)
set(icon_source ${PROJECT_SOURCE_DIR}/desktop/vellomir.svg)
set(icon_pngs)
set(icon_commands)
# 16 and 32: the small and large icons; 48: Explorer's medium view; 256: the large views.
foreach(size IN ITEMS 16 24 32 48 256)
    set(png ${CMAKE_BINARY_DIR}/resources/icon-${size}.png)
    list(APPEND icon_pngs ${png})
    list(APPEND icon_commands COMMAND ${VELLOMIR_RSVG} -w ${size} -h ${size} -o ${png} ${icon_source})
endforeach()
add_custom_command(
    OUTPUT ${VELLOMIR_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    ${icon_commands}
    COMMAND ${VELLOMIR_CONVERT} ${icon_pngs} ${VELLOMIR_ICON}
    DEPENDS ${icon_source}
    COMMENT "Making the program's icon")

string(REPLACE "." "," version_commas "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(VELLOMIR_VERSION_COMMAS ${version_commas})
set(VELLOMIR_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright_line REGEX "^Copyright" LIMIT_COUNT 1)
string(REPLACE "(c)" "©" VELLOMIR_COPYRIGHT "${copyright_line}")
set(VELLOMIR_MANIFEST ${CMAKE_BINARY_DIR}/resources/vellomir.manifest)
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/vellomir.manifest ${VELLOMIR_MANIFEST} @ONLY)
set(VELLOMIR_RESOURCE_SCRIPT ${CMAKE_BINARY_DIR}/resources/vellomir.rc)
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/vellomir.rc.in ${VELLOMIR_RESOURCE_SCRIPT} @ONLY)
set_source_files_properties(${VELLOMIR_RESOURCE_SCRIPT} PROPERTIES OBJECT_DEPENDS "${VELLOMIR_ICON};${VELLOMIR_MANIFEST}")
