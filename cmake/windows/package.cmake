# What the Windows program ships as: the portable folder (vellomir.exe, images\, geometry\,
# ЧИТАЙТЕ.txt, the licence, and the teacher's tools), zipped by scripts/build-windows.sh, and the
# NSIS installer of the same files made by CPack (cpack -G NSIS in the build folder), whose
# component «Инструменты учителя» holds the tools and their Start-menu entries.
set(VELLOMIR_WINDOWS_README ${CMAKE_BINARY_DIR}/package/ЧИТАЙТЕ.txt)
set(VELLOMIR_WINDOWS_LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt)
set(VELLOMIR_WINDOWS_SETTINGS ${CMAKE_BINARY_DIR}/package/settings.ini)
# The texts as Notepad reads them on every Windows: UTF-8 with its byte order mark, CR LF.
set(licence_files ${PROJECT_SOURCE_DIR}/LICENSE)
if(EXISTS ${PROJECT_SOURCE_DIR}/content/LICENSE)
    list(APPEND licence_files ${PROJECT_SOURCE_DIR}/content/LICENSE)
endif()
# Written when the build is configured (CPack needs the licence then), and again whenever one
# of the texts changes.
set(VELLOMIR_README_SOURCE ${PROJECT_SOURCE_DIR}/desktop/windows/README-ru.txt)
# The settings as the program behaves without them (the journal off, the tests drawn at random with
# their options shuffled), commented, with a byte-order mark so that Notepad saves them in
# UTF-8 again (without one, Windows 7's Notepad takes the file for ANSI).
set(VELLOMIR_SETTINGS_SOURCE ${PROJECT_SOURCE_DIR}/packaging/windows/settings.ini)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELLOMIR_README_SOURCE} ${VELLOMIR_SETTINGS_SOURCE}
                                                                ${licence_files})
foreach(pair "${VELLOMIR_WINDOWS_README}|${VELLOMIR_README_SOURCE}" "${VELLOMIR_WINDOWS_LICENSE}|${licence_files}"
             "${VELLOMIR_WINDOWS_SETTINGS}|${VELLOMIR_SETTINGS_SOURCE}")
    string(REPLACE "|" ";" pair "${pair}")
    list(POP_FRONT pair OUTPUT)
    set(INPUTS ${pair})
    include(${PROJECT_SOURCE_DIR}/cmake/windows/windows_text.cmake)
endforeach()

install(TARGETS vellomir RUNTIME DESTINATION .)
install(DIRECTORY ${VELLOMIR_DATA_DIR}/images ${VELLOMIR_DATA_DIR}/geometry DESTINATION .)
install(FILES ${VELLOMIR_WINDOWS_README} ${VELLOMIR_WINDOWS_LICENSE} ${VELLOMIR_WINDOWS_SETTINGS} DESTINATION .)
# The teacher's tools join the portable folder by their own component (cmake --install
# --component tools); the installer carries them in a section of its own, which a teacher may
# leave out, so CPack's one tree holds the program alone.
install(TARGETS ${VELLOMIR_TEACHER_TOOLS} RUNTIME DESTINATION . COMPONENT tools EXCLUDE_FROM_ALL)
set(CPACK_MONOLITHIC_INSTALL ON)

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
# The pages in Russian (cmake/windows/nsis_template.cmake), drawn at the screen's own DPI, where
# their texts are measured (tests/windows/installer_pages_test.sh), not stretched as a picture.
include(${PROJECT_SOURCE_DIR}/cmake/windows/nsis_template.cmake)
set(CPACK_MODULE_PATH ${VELLOMIR_NSIS_TEMPLATE_DIR})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The Russian texts of the installer's own questions need a Unicode installer. The class
# journal's page comes after the licence: the folder the program writes the tests' results to
# (empty: no journal), filled in with the folder the installation's settings.ini names; a silent
# install takes it from /JOURNAL=FOLDER, also when the whole option is quoted
# ("/JOURNAL=C:\Школа\Журнал 10А"). A folder that does not exist is refused: on the page with a
# message, in a silent install with a line in %TEMP%\vellomir-setup.log and status 2, before
# anything is installed. The installer ships settings.ini with the journal off; vellomir-keep
# sets the administrator's own aside across an upgrade and puts it back, and writes the folder
# given into it (an installation that has one gets its folder changed). The uninstaller removes
# settings.ini only as shipped; the journal's folder is never touched.
set(CPACK_NSIS_DEFINES [=[
Unicode true
!include nsDialogs.nsh
!include FileFunc.nsh
!include LogicLib.nsh
; The components' list as wide as the page, their description under it: beside it, the list is
; too narrow for «Инструменты учителя» (the interface is chosen before the first page).
!define MUI_COMPONENTSPAGE_SMALLDESC
; The line under every page names the program, not the installer's maker (CPack's
; CPACK_NSIS_BRANDING_TEXT always trims it, which makensis refuses off Windows).
BrandingText "Vellomir @VERSION@"
Var VellomirJournal
Var VellomirJournalGiven
Var VellomirJournalField
; $VellomirJournal and $VellomirJournalGiven ("1") from /JOURNAL= on the command line, or from
; the same option quoted whole, which GetOptions does not look into.
Function VellomirJournalOption
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/JOURNAL=" $1
  IfErrors 0 vellomir_option_found
  StrCpy $2 0
  vellomir_option_search:
    StrCpy $3 $0 10 $2
    StrCmp $3 "" vellomir_option_none
    StrCmp $3 '"/JOURNAL=' vellomir_option_quoted
    IntOp $2 $2 + 1
    Goto vellomir_option_search
  vellomir_option_quoted:
    IntOp $2 $2 + 10
    StrCpy $1 $0 "" $2
    StrCpy $2 0
  vellomir_option_end:
    StrCpy $3 $1 1 $2
    StrCmp $3 "" vellomir_option_found
    StrCmp $3 '"' 0 +3
      StrCpy $1 $1 $2
      Goto vellomir_option_found
    IntOp $2 $2 + 1
    Goto vellomir_option_end
  vellomir_option_found:
    StrCpy $VellomirJournal $1
    StrCpy $VellomirJournalGiven 1
  vellomir_option_none:
FunctionEnd
Function VellomirJournalPage
  Call VellomirJournalOption
  StrCmp $VellomirJournalGiven 1 vellomir_page_show
  IfFileExists "$INSTDIR\settings.ini" 0 vellomir_page_show
    InitPluginsDir
    File "/oname=$PLUGINSDIR\vellomir-keep.exe" "@KEEPER@"
    SetOutPath "$INSTDIR"
    nsExec::ExecToStack '"$PLUGINSDIR\vellomir-keep.exe" journal-folder'
    Pop $0
    Pop $1
    StrCmp $0 0 0 vellomir_page_show
    StrCpy $VellomirJournal $1
  vellomir_page_show:
  !insertmacro MUI_HEADER_TEXT "Классный журнал" "Куда программа записывает результаты тестов"
  nsDialogs::Create 1018
  Pop $0
  ; The lines are broken by hand, well short of the page's width, so that no word ends at its
  ; edge, where a font a little wider than the one measured (another Windows', another DPI's)
  ; would have its last letter cut off.
  ${NSD_CreateLabel} 0 0 100% 60u "Укажите папку журнала на этом компьютере или общую папку в сети$\r$\n(на сервере школы). После каждого теста программа дописывает$\r$\nрезультат ученика в свой файл в этой папке; у учеников должно$\r$\nбыть право записи в неё.$\r$\n$\r$\nОставьте поле пустым, если журнал не нужен."
  Pop $0
  ${NSD_CreateText} 0 64u 100% 12u "$VellomirJournal"
  Pop $VellomirJournalField
  ${NSD_SetFocus} $VellomirJournalField
  nsDialogs::Show
FunctionEnd
Function VellomirJournalPageLeave
  ${NSD_GetText} $VellomirJournalField $VellomirJournal
  StrCpy $VellomirJournalGiven 1
  StrCmp $VellomirJournal "" vellomir_page_done
  IfFileExists "$VellomirJournal\*.*" vellomir_page_done
    MessageBox MB_OK|MB_ICONEXCLAMATION "Папка «$VellomirJournal» не найдена. Укажите папку, которая есть (на сервере — доступную с этого компьютера), или оставьте поле пустым."
    Abort
  vellomir_page_done:
FunctionEnd
]=])
string(REPLACE "@KEEPER@" "${CMAKE_BINARY_DIR}/vellomir-keep.exe" CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}")
string(REPLACE "@VERSION@" "${PROJECT_VERSION}" CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}")
set(CPACK_NSIS_LICENSE_PAGE "!insertmacro MUI_PAGE_LICENSE \"${VELLOMIR_WINDOWS_LICENSE}\"
  Page custom VellomirJournalPage VellomirJournalPageLeave")
# A silent install: the folder of /JOURNAL= checked before anything is installed.
set(journal_check [=[
  IfSilent 0 vellomir_journal_checked
    Call VellomirJournalOption
    StrCmp $VellomirJournal "" vellomir_journal_checked
    IfFileExists "$VellomirJournal\*.*" vellomir_journal_checked
      DetailPrint "Папка журнала «$VellomirJournal» не найдена: установка прервана"
      IntFmt $R7 "%c" 13
      IntFmt $R8 "%c" 10
      FileOpen $0 "$TEMP\vellomir-setup.log" a
      FileSeek $0 0 END
      FileWriteUTF16LE /BOM $0 "vellomir-setup: папка журнала «$VellomirJournal» (/JOURNAL=) не найдена: ничего не установлено$R7$R8"
      FileClose $0
      RMDir "$INSTDIR"
      SetErrorLevel 2
      Quit
  vellomir_journal_checked:
]=])
set(journal_settings [=[
  nsExec::ExecToStack '"$INSTDIR\vellomir-keep.exe" settings-restore'
  Pop $0
  Pop $1
  StrCmp $0 0 +2
    DetailPrint "settings.ini не восстановлен ($1)"
  StrCmp $VellomirJournalGiven 1 0 vellomir_no_journal
    nsExec::ExecToStack '"$INSTDIR\vellomir-keep.exe" set-journal "$VellomirJournal"'
    Pop $0
    Pop $1
    StrCmp $0 0 vellomir_journal_set
      DetailPrint "Папка журнала не записана в settings.ini ($1)"
      SetErrorLevel 2
      Goto vellomir_no_journal
    vellomir_journal_set:
    DetailPrint "Журнал тестов: $VellomirJournal (настройки: $INSTDIR\settings.ini)"
  vellomir_no_journal:
]=])
# The shortcuts start the program in the install folder, where it finds images\ and geometry\
# (CreateShortCut takes the output path as the working folder). The desktop one is offered;
# a silent install (/S) makes none. The uninstaller's link of an earlier installation had an
# English name.
set(CPACK_NSIS_CREATE_ICONS_EXTRA [=[
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Vellomir.lnk" "$INSTDIR\vellomir.exe"
  Delete "$SMPROGRAMS\$STARTMENU_FOLDER\Uninstall.lnk"
  MessageBox MB_YESNO|MB_ICONQUESTION "Поместить ярлык Vellomir на рабочий стол?" /SD IDNO IDNO +2
  CreateShortCut "$DESKTOP\Vellomir.lnk" "$INSTDIR\vellomir.exe"
]=])
# The administrator's settings.ini, set aside while the uninstaller deleted the files it
# installed, back in its place (beside the kept lessons).
set(CPACK_NSIS_DELETE_ICONS_EXTRA [=[
  Delete "$SMPROGRAMS\$MUI_TEMP\Vellomir.lnk"
  Delete "$SMPROGRAMS\$MUI_TEMP\@REPORT_LINK@"
  Delete "$SMPROGRAMS\$MUI_TEMP\@CHECK_LINK@"
  Delete "$SMPROGRAMS\$MUI_TEMP\Uninstall.lnk"
  Delete "$DESKTOP\Vellomir.lnk"
  IfFileExists "$INSTDIR\settings.ini.kept" 0 +2
    Rename "$INSTDIR\settings.ini.kept" "$INSTDIR\settings.ini"
]=])

# The teacher's tools, a component on by default, after the program's own section: the report
# of the journal, the check and their launcher beside vellomir.exe, and two Start-menu entries
# that run the launcher in the install folder with the program's icon. The program is shown on
# the components page too, always installed. An installation without the tools (unticked, or a
# silent one given /NOTOOLS) removes those an earlier one installed. The tools' name ends in a
# space: the list makes each name's place as wide as the name's letters advance, and at 96 DPI
# the last letter of «учителя» reaches a pixel past its advance and was cut off (seen in the
# installer pages' test's screenshot); the space gives it room and shows as nothing.
set(VELLOMIR_REPORT_LINK "Отчёт по журналу класса.lnk")
set(VELLOMIR_CHECK_LINK "Проверить уроки и настройки.lnk")
set(tool_files "")
set(tool_deletes "")
foreach(tool ${VELLOMIR_TEACHER_TOOLS})
    string(APPEND tool_files "  File \"${CMAKE_BINARY_DIR}/${tool}.exe\"\n")
    string(APPEND tool_deletes "  Delete \"$INSTDIR\\${tool}.exe\"\n")
endforeach()
set(CPACK_VELLOMIR_SECTIONS "
Section \"Vellomir\" VellomirProgram
  SectionIn RO
SectionEnd
Section \"Инструменты учителя \" VellomirTools
  SetOutPath \"$INSTDIR\"
${tool_files}  !insertmacro MUI_STARTMENU_WRITE_BEGIN Application
    CreateDirectory \"$SMPROGRAMS\\$STARTMENU_FOLDER\"
    CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\${VELLOMIR_REPORT_LINK}\" \"$INSTDIR\\vellomir-teacher.exe\" \"report\" \"$INSTDIR\\vellomir.exe\" 0
    CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\${VELLOMIR_CHECK_LINK}\" \"$INSTDIR\\vellomir-teacher.exe\" \"check\" \"$INSTDIR\\vellomir.exe\" 0
  !insertmacro MUI_STARTMENU_WRITE_END
SectionEnd
Section \"-Vellomir without the teacher's tools\"
  \${IfNot} \${SectionIsSelected} \${VellomirTools}
${tool_deletes}    !insertmacro MUI_STARTMENU_GETFOLDER Application $MUI_TEMP
    Delete \"$SMPROGRAMS\\$MUI_TEMP\\${VELLOMIR_REPORT_LINK}\"
    Delete \"$SMPROGRAMS\\$MUI_TEMP\\${VELLOMIR_CHECK_LINK}\"
  \${EndIf}
SectionEnd
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT \${VellomirProgram} \"Программа ученика: уроки, модели тел, тесты.\"
  !insertmacro MUI_DESCRIPTION_TEXT \${VellomirTools} \"Отчёт по журналу класса и проверка уроков и настроек (пункты меню «Пуск»).\"
!insertmacro MUI_FUNCTION_DESCRIPTION_END
")
string(REPLACE "@REPORT_LINK@" "${VELLOMIR_REPORT_LINK}" CPACK_NSIS_DELETE_ICONS_EXTRA "${CPACK_NSIS_DELETE_ICONS_EXTRA}")
string(REPLACE "@CHECK_LINK@" "${VELLOMIR_CHECK_LINK}" CPACK_NSIS_DELETE_ICONS_EXTRA "${CPACK_NSIS_DELETE_ICONS_EXTRA}")
set(CPACK_VELLOMIR_ON_INIT [=[
  ${GetParameters} $R9
  ClearErrors
  ${GetOptions} $R9 "/NOTOOLS" $R8
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${VellomirTools}
  ${EndIf}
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
${journal_check}
  InitPluginsDir
  File \"/oname=$PLUGINSDIR\\vellomir-keep.exe\" \"${VELLOMIR_KEEPER}\"
${preinstall_keep}
  nsExec::ExecToStack '\"$PLUGINSDIR\\vellomir-keep.exe\" settings-aside'
  Pop $0
  Pop $1
  StrCmp $0 0 +3
    MessageBox MB_OK|MB_ICONSTOP \"Не удалось сохранить settings.ini ($1). Установка прервана, ничего не заменено.\" /SD IDOK
    Abort")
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
  nsExec::ExecToStack '\"$INSTDIR\\vellomir-keep.exe\" settings-forget'
  Pop $0
  Pop $1
  StrCmp $1 \"\" +2
    DetailPrint \"Ваш файл настроек оставлен: $INSTDIR\\settings.ini\"
  SetOutPath \"$TEMP\"
${tool_deletes}  Delete \"$INSTDIR\\geometry-shipped.txt\"
  Delete \"$INSTDIR\\vellomir-keep.exe\"")
include(CPack)
