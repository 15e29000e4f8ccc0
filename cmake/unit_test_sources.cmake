# The sources of the GL-free unit tests that both the Linux test build (tests/CMakeLists.txt)
# and the Windows one (tests/windows/CMakeLists.txt, run under Wine) compile: one list each, so a
# file added to a test program reaches both builds. VELLOMIR_PLATFORM picks the system's side of
# the platform services.

# The lessons' pages and exercises and the test runs, with their spies.
set(VELLOMIR_LESSON_TEST_SOURCES
    ${PROJECT_SOURCE_DIR}/tests/unit/answer_match_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/exercise_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/lesson_pages_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/lesson_spies.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/quiz_run_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/quiz_draw_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/test_record_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/quiz_review_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/settings_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/journal_record_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/journal_file_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/journal_flow_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/outbox_test.cpp
    ${PROJECT_SOURCE_DIR}/lessons/exercise.cpp
    ${PROJECT_SOURCE_DIR}/lessons/lesson_keys.cpp
    ${PROJECT_SOURCE_DIR}/lessons/lesson_pages.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_keys.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_name.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_question.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_record.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_run.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_results.cpp
    ${PROJECT_SOURCE_DIR}/quiz/quiz_review.cpp
    ${PROJECT_SOURCE_DIR}/journal/journal.cpp
    ${PROJECT_SOURCE_DIR}/platform/${VELLOMIR_PLATFORM}/text_case.cpp
)

# The viewer's keys, drag, pointer wrap and cutting plane, with the pointer spy.
set(VELLOMIR_VIEWER_TEST_SOURCES
    ${PROJECT_SOURCE_DIR}/tests/unit/pointer_spies.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/viewer_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/section_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/unit/net_test.cpp
    ${PROJECT_SOURCE_DIR}/viewer/drag.cpp
    ${PROJECT_SOURCE_DIR}/viewer/section.cpp
    ${PROJECT_SOURCE_DIR}/viewer/cutting_plane.cpp
    ${PROJECT_SOURCE_DIR}/viewer/net.cpp
    ${PROJECT_SOURCE_DIR}/viewer/viewer_keys.cpp
    ${PROJECT_SOURCE_DIR}/viewer/viewer_solid.cpp
)
