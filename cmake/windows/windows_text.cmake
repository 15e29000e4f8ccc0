# Writes the text files INPUTS (UTF-8, LF), one after another with a blank line between, into
# OUTPUT as Notepad reads them on every Windows: UTF-8 with a byte order mark, CR LF line ends.
# An input may have its own mark already: the output has one, at its start (a second one would
# begin the first line, which a settings file then refuses).
# Called with -DOUTPUT=<file> -DINPUTS=<file;file...>.
string(ASCII 239 187 191 bom)
set(text "")
foreach(input IN LISTS INPUTS)
    file(READ "${input}" part)
    string(FIND "${part}" "${bom}" mark_at)
    if(mark_at EQUAL 0)
        string(SUBSTRING "${part}" 3 -1 part)
    endif()
    if(NOT text STREQUAL "")
        string(APPEND text "\n")
    endif()
    string(APPEND text "${part}")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${OUTPUT}" "${bom}${text}")
