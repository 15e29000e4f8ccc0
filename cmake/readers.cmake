# vellomir_readers: the readers of the program's files, without GL, GLUT or X: data paths and
# data files, the picture decoder and its checks, page files, question files and the text
# layout; the test draw and score, the settings file, and the journal's records, its file and
# the outbox on this computer.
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
    ${PROJECT_SOURCE_DIR}/quiz/question_file.cpp
    ${PROJECT_SOURCE_DIR}/quiz/test_draw.cpp
    ${PROJECT_SOURCE_DIR}/quiz/test_score.cpp
    ${PROJECT_SOURCE_DIR}/journal/journal_record.cpp
    ${PROJECT_SOURCE_DIR}/journal/outbox.cpp
    ${PROJECT_SOURCE_DIR}/journal/settings.cpp
    ${PROJECT_SOURCE_DIR}/platform/journal_fault.cpp
    ${PROJECT_SOURCE_DIR}/platform/${VELLOMIR_PLATFORM}/journal_file.cpp
    ${PROJECT_SOURCE_DIR}/platform/${VELLOMIR_PLATFORM}/state_files.cpp
    ${PROJECT_SOURCE_DIR}/render/text_layout.cpp
)
target_include_directories(vellomir_readers PUBLIC ${PROJECT_SOURCE_DIR})
