# vellomir_readers: the readers of the program's files, without GL, GLUT or X: data paths and
# data files, the picture decoder and its checks, page files, question files and the text
# layout; the test draw and score, the settings files and each section's owner, the words of the
# platform's fault codes, and the journal's records, its file and the outbox on this computer.
# The program's library links it, and so do vellomir-check, the fuzzers and the unit tests,
# each built with its own compile options (the fuzz build includes this file too).
# VELLOMIR_PLATFORM names the folder of this system's side of the platform services.
if(NOT VELLOMIR_PLATFORM)
    set(VELLOMIR_PLATFORM linux)
endif()
add_library(vellomir_readers STATIC
    ${PROJECT_SOURCE_DIR}/lessons/answer_match.cpp
    ${PROJECT_SOURCE_DIR}/lessons/page_file.cpp
    ${PROJECT_SOURCE_DIR}/platform/data_file.cpp
    ${PROJECT_SOURCE_DIR}/platform/${VELLOMIR_PLATFORM}/data_file_read.cpp
    ${PROJECT_SOURCE_DIR}/platform/data_path.cpp
    ${PROJECT_SOURCE_DIR}/platform/picture.cpp
    ${PROJECT_SOURCE_DIR}/platform/picture_format.cpp
    ${PROJECT_SOURCE_DIR}/platform/stb_image.cpp
    ${PROJECT_SOURCE_DIR}/quiz/question_file.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_draw.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_score.cpp
    ${PROJECT_SOURCE_DIR}/quiz/test_settings.cpp
    ${PROJECT_SOURCE_DIR}/journal/journal_record.cpp
    ${PROJECT_SOURCE_DIR}/journal/journal_settings.cpp
    ${PROJECT_SOURCE_DIR}/journal/outbox.cpp
    ${PROJECT_SOURCE_DIR}/settings/settings_file.cpp
    ${PROJECT_SOURCE_DIR}/app/settings.cpp
    ${PROJECT_SOURCE_DIR}/state/fault_words.cpp
    ${PROJECT_SOURCE_DIR}/platform/journal_file.cpp
    ${PROJECT_SOURCE_DIR}/platform/${VELLOMIR_PLATFORM}/journal_file.cpp
    ${PROJECT_SOURCE_DIR}/platform/${VELLOMIR_PLATFORM}/state_files.cpp
    ${PROJECT_SOURCE_DIR}/render/text_layout.cpp
)
target_include_directories(vellomir_readers PUBLIC ${PROJECT_SOURCE_DIR})

# The picture decoder from Debian's libstb-dev header, compiled here alone (platform/stb_image.cpp):
# its folder alone goes on the include path, never /usr/include, and its warnings are not ours to
# mend.
find_path(VELLOMIR_STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELLOMIR_STB_INCLUDE_DIR)
    message(FATAL_ERROR "stb_image.h not found: scripts/install-deps.sh (libstb-dev)")
endif()
target_include_directories(vellomir_readers SYSTEM PRIVATE ${VELLOMIR_STB_INCLUDE_DIR})
set_source_files_properties(${PROJECT_SOURCE_DIR}/platform/stb_image.cpp PROPERTIES COMPILE_OPTIONS "-w")
