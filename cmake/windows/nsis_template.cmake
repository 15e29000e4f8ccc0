# The installer's script template: CMake's own, which CPack fills in, with four changes, written
# into the build folder where CPack looks first (CPACK_MODULE_PATH):
# - the pages in Russian alone: NSIS speaks the language of the user's Windows among those the
#   script holds, and CMake's holds them all, so a school's English Windows got English pages;
# - the components page, for the teacher's tools;
# - after the core installation's section, CPACK_VELLOMIR_SECTIONS (the teacher's tools), and at
#   the end of .onInit, CPACK_VELLOMIR_ON_INIT (the options of a silent install);
# - the uninstaller's Start-menu link named in Russian.
# Each change must find the text it changes: a CMake whose template reads otherwise stops the
# configure rather than make an installer without it.
set(VELLOMIR_UNINSTALL_LINK "Удалить Vellomir.lnk")
set(template_file ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${template_file} template)

function(vellomir_template_change old new)
    string(FIND "${template}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${template_file} has no \"${old}\": the installer's template cannot be made")
    endif()
    string(REPLACE "${old}" "${new}" changed "${template}")
    set(template "${changed}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" only_russian "${template}")
if(only_russian STREQUAL template)
    message(FATAL_ERROR "${template_file} loads no languages: the installer's template cannot be made")
endif()
set(template "${only_russian}")
vellomir_template_change(";Languages\n" ";Languages\n  !insertmacro MUI_LANGUAGE \"Russian\"\n")
vellomir_template_change("@CPACK_NSIS_PAGE_COMPONENTS@" "!insertmacro MUI_PAGE_COMPONENTS")
vellomir_template_change("@CPACK_NSIS_EXTRA_INSTALL_COMMANDS@\n\nSectionEnd\n"
                         "@CPACK_NSIS_EXTRA_INSTALL_COMMANDS@\n\nSectionEnd\n\n@CPACK_VELLOMIR_SECTIONS@\n")
vellomir_template_change("  !insertmacro SectionList \"InitSection\"\n"
                         "  !insertmacro SectionList \"InitSection\"\n@CPACK_VELLOMIR_ON_INIT@\n")
vellomir_template_change("\\Uninstall.lnk\"" "\\${VELLOMIR_UNINSTALL_LINK}\"")

set(VELLOMIR_NSIS_TEMPLATE_DIR ${CMAKE_BINARY_DIR}/nsis)
file(WRITE ${VELLOMIR_NSIS_TEMPLATE_DIR}/NSIS.template.in "${template}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template_file})
