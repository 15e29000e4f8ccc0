# Writes the machine-readable copyright file (Debian's format 1.0) of Vellomir from the two
# licence files of the source tree, so that the package says what they say and no copy of
# either text is kept by hand. Called with -DCODE_LICENCE=<LICENSE>
# -DCONTENT_LICENCE=<content/LICENSE> -DOUTPUT=<file>.

# A licence text as the body of a License field: each line indented by one space, an empty line
# written as " .", tabs as spaces (lintian refuses tabs there). Done on the whole text, as the
# legal code holds semicolons, which a CMake list would split on.
function(licence_body text out)
    string(REPLACE "\t" "    " text "${text}")
    string(REGEX REPLACE "[ ]+\n" "\n" text "${text}")
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REGEX REPLACE "^\n+" "" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    string(APPEND text "\n")
    # " \n" is an empty line; each replacement eats the newline before it, so twice covers runs.
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${CODE_LICENCE}" code)
file(READ "${CONTENT_LICENCE}" content)

# The MIT licence proper: from its grant to the end of its disclaimer.
string(FIND "${code}" "Permission is hereby granted" from)
string(FIND "${code}" "SOFTWARE.\n\n" to)
if(from EQUAL -1 OR to EQUAL -1)
    message(FATAL_ERROR "write_copyright: ${CODE_LICENCE} holds no MIT licence text")
endif()
math(EXPR length "${to} + 9 - ${from}")
string(SUBSTRING "${code}" ${from} ${length} mit)

# The legal code of CC BY-SA 4.0: everything after the separator line below the notice.
string(REGEX MATCH "\n-+\n(.*)$" found "${content}")
set(ccbysa "${CMAKE_MATCH_1}")
if(NOT found OR NOT ccbysa MATCHES "^[\n ]*Creative Commons Attribution-ShareAlike 4.0 International")
    message(FATAL_ERROR "write_copyright: ${CONTENT_LICENCE} holds no CC BY-SA 4.0 legal code")
endif()

licence_body("${mit}" mitBody)
licence_body("${ccbysa}" ccbysaBody)
file(WRITE "${OUTPUT}" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vellomir
Upstream-Contact: The Vellomir authors <vellomir@example.org>

Files: *
Copyright: 2026 The Vellomir authors
License: Expat
Comment: The MIT licence, as LICENSE gives it.

Files: content/*
Copyright: 2026 The Vellomir authors
License: CC-BY-SA-4.0
Comment: The lessons, the tests and the pictures, as content/LICENSE says, and the
 data folder made from them, share/vellomir/ under the installation prefix
 (/usr/share/vellomir/ in the Debian package): images/ as they are, geometry/ converted
 to Windows-1251.

License: Expat
${mitBody}
License: CC-BY-SA-4.0
${ccbysaBody}")
