# Runs the picture generator into an empty folder and compares its files, those of the pages/
# folder included, with the committed ones. Called with -DGENERATOR=<program>
# -DEXPECTED=<content/images> -DOUTDIR=<scratch folder>.
file(REMOVE_RECURSE "${OUTDIR}")
file(MAKE_DIRECTORY "${OUTDIR}")
execute_process(COMMAND "${GENERATOR}" "${OUTDIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the picture generator failed: ${status}")
endif()

file(GLOB_RECURSE rebuilt LIST_DIRECTORIES false RELATIVE "${OUTDIR}" "${OUTDIR}/*")
file(GLOB_RECURSE committed LIST_DIRECTORIES false RELATIVE "${EXPECTED}" "${EXPECTED}/*")
list(FILTER committed EXCLUDE REGEX "(^|/)\\.")
# Pictures that teachers add to their own pages are theirs, not the generator's.
list(FILTER committed EXCLUDE REGEX "^own/")
list(SORT rebuilt)
list(SORT committed)
if(NOT rebuilt STREQUAL committed)
    message(FATAL_ERROR "content/images holds other files than the generator draws:\n"
                        "  drawn:     ${rebuilt}\n  committed: ${committed}")
endif()

set(differing "")
foreach(name IN LISTS rebuilt)
    file(SHA256 "${OUTDIR}/${name}" drawn)
    file(SHA256 "${EXPECTED}/${name}" kept)
    if(NOT drawn STREQUAL kept)
        list(APPEND differing "${name}")
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "pictures differ from what the generator draws (run the `pictures` "
                        "target and commit): ${differing}")
endif()
