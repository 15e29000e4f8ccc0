# The documents an installed Vellomir carries in PREFIX/share/doc/PACKAGE, as Debian wants them
# in every package: `copyright`, the licences in the machine-readable form (the MIT licence of
# the code, CC BY-SA 4.0 of the lessons, tests and pictures, both texts in full, made from
# LICENSE and content/LICENSE), and `changelog.gz`, packaging/changelog compressed as lintian
# wants it (gzip -9n: no name, no time stamp, so the same changelog gives the same bytes).
# Both are made once; VellomirPackageDocuments(COMPONENT PACKAGE [EXCLUDE_FROM_ALL]) installs them
# for one package; EXCLUDE_FROM_ALL keeps a second package's copy out of a plain `cmake --install`.
set(VELLOMIR_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
add_custom_command(
    OUTPUT ${VELLOMIR_DOC_BUILD_DIR}/copyright
    COMMAND ${CMAKE_COMMAND} -DCODE_LICENCE=${PROJECT_SOURCE_DIR}/LICENSE
            -DCONTENT_LICENCE=${PROJECT_SOURCE_DIR}/content/LICENSE
            -DOUTPUT=${VELLOMIR_DOC_BUILD_DIR}/copyright
            -P ${PROJECT_SOURCE_DIR}/cmake/write_copyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/content/LICENSE
            ${PROJECT_SOURCE_DIR}/cmake/write_copyright.cmake
    COMMENT "Writing the machine-readable copyright file")
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
    OUTPUT ${VELLOMIR_DOC_BUILD_DIR}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLOMIR_DOC_BUILD_DIR}
    COMMAND ${GZIP_PROGRAM} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${VELLOMIR_DOC_BUILD_DIR}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the changelog")
add_custom_target(package_documents ALL
    DEPENDS ${VELLOMIR_DOC_BUILD_DIR}/copyright ${VELLOMIR_DOC_BUILD_DIR}/changelog.gz)

function(VellomirPackageDocuments component package)
    install(FILES ${VELLOMIR_DOC_BUILD_DIR}/copyright ${VELLOMIR_DOC_BUILD_DIR}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component} ${ARGN})
endfunction()

VellomirPackageDocuments(program vellomir)
# lintian's one warning on the program's package that stays, with the reason beside it.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vellomir)
