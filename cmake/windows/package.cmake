# What the Windows program ships as: the portable folder (vellomir.exe, images\, geometry\,
# ЧИТАЙТЕ.txt, the licence), zipped by scripts/build-windows.sh, and the NSIS installer of the
# same files made by CPack (cpack -G NSIS in the build folder).
set(VELLOMIR_WINDOWS_README ${CMAKE_BINARY_DIR}/package/ЧИТАЙТЕ.txt)
set(VELLOMIR_WINDOWS_LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt)
# The texts as Notepad reads them on every Windows: UTF-8 with its byte order mark, CR LF.
set(licence_files ${PROJECT_SOURCE_DIR}/LICENSE)
if(EXISTS ${PROJECT_SOURCE_DIR}/content/LICENSE)
    list(APPEND licence_files ${PROJECT_SOURCE_DIR}/content/LICENSE)
endif()
# Written when the build is configured (CPack needs the licence then), and again whenever one
# of the texts changes.
set(VELLOMIR_README_SOURCE ${PROJECT_SOURCE_DIR}/desktop/windows/README-ru.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELLOMIR_README_SOURCE} ${licence_files})
foreach(pair "${VELLOMIR_WINDOWS_README}|${VELLOMIR_README_SOURCE}" "${VELLOMIR_WINDOWS_LICENSE}|${licence_files}")
    string(REPLACE "|" ";" pair "${pair}")
    list(POP_FRONT pair OUTPUT)
    set(INPUTS ${pair})
    include(${PROJECT_SOURCE_DIR}/cmake/windows/windows_text.cmake)
endforeach()

install(TARGETS vellomir RUNTIME DESTINATION .)
install(DIRECTORY ${VELLOMIR_DATA_DIR}/images ${VELLOMIR_DATA_DIR}/geometry DESTINATION .)
install(FILES ${VELLOMIR_WINDOWS_README} ${VELLOMIR_WINDOWS_LICENSE} DESTINATION .)

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(VELLOMIR_WINDOWS_ARCH win64 CACHE INTERNAL "")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
else()
    set(VELLOMIR_WINDOWS_ARCH win32 CACHE INTERNAL "")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
endif()
set(CPACK_GENERATOR NSIS)
# The NSIS commands below go into the installer script as written.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Vellomir)
set(CPACK_PACKAGE_VENDOR "The Vellomir authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Стереометрия для 10–11 классов")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vellomir)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vellomir)
set(CPACK_PACKAGE_FILE_NAME vellomir-${PROJECT_VERSION}-${VELLOMIR_WINDOWS_ARCH}-setup)
set(CPACK_RESOURCE_FILE_LICENSE ${VELLOMIR_WINDOWS_LICENSE})
set(CPACK_NSIS_PACKAGE_NAME Vellomir)
set(CPACK_NSIS_DISPLAY_NAME Vellomir)
set(CPACK_NSIS_INSTALLED_ICON_NAME vellomir.exe)
# The installer and the uninstaller show the program's icon too (the shortcuts take it from
# vellomir.exe itself).
set(CPACK_NSIS_MUI_ICON ${VELLOMIR_ICON})
set(CPACK_NSIS_MUI_UNIICON ${VELLOMIR_ICON})
# The Russian texts of the installer's own questions need a Unicode installer.
set(CPACK_NSIS_DEFINES "Unicode true")
# The shortcuts start the program in the install folder, where it finds images\ and geometry\
# (CreateShortCut takes the output path as the working folder). The desktop one is offered;
# a silent install (/S) makes none.
set(CPACK_NSIS_CREATE_ICONS_EXTRA [=[
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Vellomir.lnk" "$INSTDIR\vellomir.exe"
  MessageBox MB_YESNO|MB_ICONQUESTION "Поместить ярлык Vellomir на рабочий стол?" /SD IDNO IDNO +2
  CreateShortCut "$DESKTOP\Vellomir.lnk" "$INSTDIR\vellomir.exe"
]=])
set(CPACK_NSIS_DELETE_ICONS_EXTRA [=[
  Delete "$SMPROGRAMS\$MUI_TEMP\Vellomir.lnk"
  Delete "$DESKTOP\Vellomir.lnk"
]=])
# An upgrade over an installed copy whose lesson files a teacher may have changed: asked
# first, the present geometry folder is kept whole as geometry.old (a silent upgrade keeps it
# too); the uninstaller removes what it installed and leaves a geometry.old, the teacher's
# own work, in place.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [=[
  IfFileExists "$INSTDIR\geometry\*.*" 0 vellomir_fresh_install
  MessageBox MB_YESNO|MB_ICONQUESTION "Файлы уроков и тестов в папке geometry будут заменены новыми. Сохранить нынешние (с вашими изменениями) в папке geometry.old?" /SD IDYES IDNO vellomir_fresh_install
  RMDir /r "$INSTDIR\geometry.old"
  Rename "$INSTDIR\geometry" "$INSTDIR\geometry.old"
  vellomir_fresh_install:
]=])
include(CPack)
