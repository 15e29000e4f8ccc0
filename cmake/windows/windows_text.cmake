# Writes the text files INPUTS (UTF-8, LF), one after another with a blank line between, into
# OUTPUT as Notepad reads them on every Windows: UTF-8 with a byte order mark, CR LF line ends.
# Called with -DOUTPUT=<file> -DINPUTS=<file;file...>.
set(text "")
foreach(input IN LISTS INPUTS)
    file(READ "${input}" part)
    if(NOT text STREQUAL "")
        string(APPEND text "\n")
    endif()
    string(APPEND text "${part}")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
string(ASCII 239 187 191 bom)
file(WRITE "${OUTPUT}" "${bom}${text}")
