# Run by `cmake --install`: writes the menu entry with the launcher's full path under the prefix
# chosen at install time (which may differ from the configured one), and installs it as the
# other files are installed, so that DESTDIR staging and the install manifest include it.
# Expects TEMPLATE, BINDIR, DATADIR (as GNUInstallDirs gives them) and WORKDIR.
foreach(dir BINDIR DATADIR)
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
endforeach()
set(LAUNCHER "${BINDIR}/vellomir")
configure_file("${TEMPLATE}" "${WORKDIR}/vellomir.desktop" @ONLY)
file(INSTALL DESTINATION "${DATADIR}/applications" TYPE FILE FILES "${WORKDIR}/vellomir.desktop")
