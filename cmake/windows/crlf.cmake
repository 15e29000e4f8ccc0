# Gives every file of FOLDER the CR LF line ends of a Windows editor; a line that has them
# already keeps them. Called with -DFOLDER=<folder>.
file(GLOB files LIST_DIRECTORIES false "${FOLDER}/*")
if(files)
    execute_process(COMMAND perl -pi -e "s/\\r?\\n/\\r\\n/" ${files} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "could not give the files of ${FOLDER} CR LF line ends")
    endif()
endif()
