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
# The Russian texts of the installer's own questions need a Unicode installer. The class
# journal's page comes after the licence: the folder the program writes the tests' results to
# (empty: no journal); a silent install takes it from /JOURNAL=FOLDER. Given a folder, the
# installer writes settings.ini beside vellomir.exe (UTF-16 with its mark, which the program
# reads as Notepad saves it); an installation that has a settings.ini keeps it and skips the
# page. The uninstaller removes it with the program; the journal's folder is never touched.
# The line ends are made with IntFmt: a backslash escape ($\r) does not survive CPack's
# writing of the script.
set(CPACK_NSIS_DEFINES [=[
Unicode true
!include nsDialogs.nsh
!include FileFunc.nsh
Var VellomirJournal
Var VellomirJournalField
Function VellomirJournalOption
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/JOURNAL=" $1
  IfErrors +2
    StrCpy $VellomirJournal $1
FunctionEnd
Function VellomirJournalPage
  IfFileExists "$INSTDIR\settings.ini" 0 +2
    Abort
  Call VellomirJournalOption
  !insertmacro MUI_HEADER_TEXT "Классный журнал" "Куда программа записывает результаты тестов"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 60u "Укажите папку журнала на этом компьютере или общую папку в сети (на сервере школы). После каждого теста программа дописывает результат ученика в файл <имя компьютера>.csv в этой папке; у учеников должно быть право записи в неё. Оставьте поле пустым, если журнал не нужен."
  Pop $0
  ${NSD_CreateText} 0 64u 100% 12u "$VellomirJournal"
  Pop $VellomirJournalField
  ${NSD_SetFocus} $VellomirJournalField
  nsDialogs::Show
FunctionEnd
Function VellomirJournalPageLeave
  ${NSD_GetText} $VellomirJournalField $VellomirJournal
FunctionEnd
]=])
set(CPACK_NSIS_LICENSE_PAGE "!insertmacro MUI_PAGE_LICENSE \"${VELLOMIR_WINDOWS_LICENSE}\"
  Page custom VellomirJournalPage VellomirJournalPageLeave")
set(journal_settings [=[
  IfSilent 0 +2
    Call VellomirJournalOption
  StrCmp $VellomirJournal "" vellomir_no_journal
  IfFileExists "$INSTDIR\settings.ini" vellomir_no_journal
    IntFmt $R7 "%c" 13
    IntFmt $R8 "%c" 10
    StrCpy $R9 "$R7$R8"
    FileOpen $0 "$INSTDIR\settings.ini" w
    FileWriteUTF16LE /BOM $0 "# Настройки Vellomir для класса. Описание ключей: ЧИТАЙТЕ.txt$R9"
    FileWriteUTF16LE $0 "[journal]$R9"
    FileWriteUTF16LE $0 'folder = "$VellomirJournal"$R9'
    FileWriteUTF16LE $0 "class =$R9"
    FileWriteUTF16LE $0 "[test]$R9"
    FileWriteUTF16LE $0 "questions = 10$R9"
    FileWriteUTF16LE $0 "order = file$R9"
    FileWriteUTF16LE $0 "shuffle_options = no$R9"
    FileClose $0
    DetailPrint "Журнал тестов: $VellomirJournal (настройки: $INSTDIR\settings.ini)"
  vellomir_no_journal:
]=])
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
# The teacher's lesson files across an upgrade and an uninstall: before the installer replaces
# geometry\ (and before the uninstaller removes it), vellomir-keep moves every file that differs
# from what the installation shipped, or that the teacher added, into a backup folder of its own
# (geometry.old-<date>, numbered where that name is taken) and the installer says where; files
# as shipped are not kept, and no backup is ever removed. After the files are in place it records
# what was shipped (geometry-shipped.txt). An older installation has no record: all its lesson
# files are kept. A file that cannot be kept stops the installer before it replaces anything.
set(VELLOMIR_KEEPER ${CMAKE_BINARY_DIR}/vellomir-keep.exe)
set(keep_commands [=[
  IfFileExists "$INSTDIR\geometry\*.*" 0 vellomir_nothing_to_keep
  nsExec::ExecToStack '"@KEEPER@" keep'
  Pop $0
  Pop $1
  StrCmp $0 0 vellomir_kept
    MessageBox MB_OK|MB_ICONSTOP "Не удалось сохранить изменённые файлы из папки $INSTDIR\geometry ($1). @STOPPED@" /SD IDOK
    Abort
  vellomir_kept:
  StrCmp $1 "" vellomir_nothing_to_keep
    DetailPrint "Изменённые и добавленные файлы папки geometry сохранены в папке $INSTDIR\$1"
    MessageBox MB_OK|MB_ICONINFORMATION "Изменённые и добавленные вами файлы уроков и тестов сохранены в папке $INSTDIR\$1" /SD IDOK
  vellomir_nothing_to_keep:
]=])
string(REPLACE "@KEEPER@" "$PLUGINSDIR\\vellomir-keep.exe" preinstall_keep "${keep_commands}")
string(REPLACE "@STOPPED@" "Установка прервана, ничего не заменено." preinstall_keep "${preinstall_keep}")
string(REPLACE "@KEEPER@" "$INSTDIR\\vellomir-keep.exe" uninstall_keep "${keep_commands}")
string(REPLACE "@STOPPED@" "Удаление прервано, ничего не удалено." uninstall_keep "${uninstall_keep}")
string(REPLACE "vellomir_" "vellomir_u_" uninstall_keep "${uninstall_keep}")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  InitPluginsDir
  File \"/oname=$PLUGINSDIR\\vellomir-keep.exe\" \"${VELLOMIR_KEEPER}\"
${preinstall_keep}")
# The keeper stays in the install folder for the uninstaller, which runs it there; the working
# folder is left before the uninstaller removes the install folder.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  CopyFiles /SILENT "$PLUGINSDIR\vellomir-keep.exe" "$INSTDIR\vellomir-keep.exe"
  SetOutPath "$INSTDIR"
  nsExec::ExecToStack '"$INSTDIR\vellomir-keep.exe" record'
  Pop $0
  Pop $1
  StrCmp $0 0 +2
    DetailPrint "Не удалось записать geometry-shipped.txt ($1): при следующем обновлении сохранятся все файлы уроков"
]=])
string(APPEND CPACK_NSIS_EXTRA_INSTALL_COMMANDS "${journal_settings}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  SetOutPath \"$INSTDIR\"
${uninstall_keep}
  SetOutPath \"$TEMP\"
  Delete \"$INSTDIR\\geometry-shipped.txt\"
  Delete \"$INSTDIR\\settings.ini\"
  Delete \"$INSTDIR\\vellomir-keep.exe\"")
include(CPack)
