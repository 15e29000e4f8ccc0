# Assembles the pictures of the program's data folder: content/images and its subfolders (the
# page pictures are in images/pages), laid out as the program reads them from its working
# directory. The lesson and test files are converted to Windows-1251 by vellomir-encode.
# Called with -DSOURCE=<content folder> -DDESTINATION=<data folder>.
file(MAKE_DIRECTORY "${DESTINATION}/images")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE}/images" "${SOURCE}/images/*")
foreach(name IN LISTS files)
    # Hidden files and folders (.gitkeep, editor files) are no data.
    if(name MATCHES "(^|/)\\.")
        continue()
    endif()
    get_filename_component(folder "${DESTINATION}/images/${name}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/images/${name}" "${DESTINATION}/images/${name}" ONLY_IF_DIFFERENT)
endforeach()
