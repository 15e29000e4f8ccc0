# The manual pages of man/ (English) and man/ru/ (Russian, UTF-8), compressed with gzip -9n as
# Debian keeps them (no name or time stamp in the file, so that two builds give the same bytes)
# and installed into share/man/man1 and share/man/ru/man1.
# VellomirManualPages(COMPONENT PAGE...) installs the pages named (without ".1") with the install
# component COMPONENT, so that each goes into the package of its program, and adds the compressed
# files to VELLOMIR_MANUAL_PAGE_FILES, which the target manual_pages builds.
find_program(GZIP_EXECUTABLE gzip REQUIRED)

set(VELLOMIR_MANUAL_PAGE_FILES)
function(VellomirManualPages component)
    set(all_files ${VELLOMIR_MANUAL_PAGE_FILES})
    foreach(language IN ITEMS "" ru)
        set(source_dir ${PROJECT_SOURCE_DIR}/man/${language})
        set(build_dir ${CMAKE_BINARY_DIR}/man/${language})
        set(language_files)
        foreach(page IN LISTS ARGN)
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
        install(FILES ${language_files} DESTINATION ${destination} COMPONENT ${component})
        list(APPEND all_files ${language_files})
    endforeach()
    set(VELLOMIR_MANUAL_PAGE_FILES ${all_files} PARENT_SCOPE)
endfunction()
