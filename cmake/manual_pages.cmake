# The manual pages of man/ (English) and man/ru/ (Russian, UTF-8), compressed with gzip -9n as
# Debian keeps them (no name or time stamp in the file, so that two builds give the same bytes)
# and installed into share/man/man1 and share/man/ru/man1.
# Expects VELLOMIR_MANUAL_PAGES: the names of the pages, without ".1".
find_program(GZIP_EXECUTABLE gzip REQUIRED)

set(VELLOMIR_MANUAL_PAGE_FILES)
foreach(language IN ITEMS "" ru)
    set(source_dir ${PROJECT_SOURCE_DIR}/man/${language})
    set(build_dir ${CMAKE_BINARY_DIR}/man/${language})
    set(language_files)
    foreach(page IN LISTS VELLOMIR_MANUAL_PAGES)
        set(compressed ${build_dir}/${page}.1.gz)
        # The page's header names the program's version.
        configure_file(${source_dir}/${page}.1 ${build_dir}/${page}.1 @ONLY)
        add_custom_command(
            OUTPUT ${compressed}
            COMMAND ${GZIP_EXECUTABLE} -9nkf ${build_dir}/${page}.1
            DEPENDS ${build_dir}/${page}.1
            COMMENT "Compressing the manual page ${language}/${page}.1")
        list(APPEND language_files ${compressed})
    endforeach()
    if(language STREQUAL "")
        set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        set(destination ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    install(FILES ${language_files} DESTINATION ${destination})
    list(APPEND VELLOMIR_MANUAL_PAGE_FILES ${language_files})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${VELLOMIR_MANUAL_PAGE_FILES})
