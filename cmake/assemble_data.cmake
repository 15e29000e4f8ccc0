# Assembles the program's data folder: the pictures and the lesson and test files of
# content/, laid out as the program reads them from its working directory.
# Called with -DSOURCE=<content folder> -DDESTINATION=<data folder>.
foreach(folder images geometry)
    file(MAKE_DIRECTORY "${DESTINATION}/${folder}")
    file(GLOB files LIST_DIRECTORIES false "${SOURCE}/${folder}/*")
    foreach(path IN LISTS files)
        get_filename_component(name "${path}" NAME)
        if(NOT name MATCHES "^\\.")
            file(COPY_FILE "${path}" "${DESTINATION}/${folder}/${name}" ONLY_IF_DIFFERENT)
        endif()
    endforeach()
endforeach()
