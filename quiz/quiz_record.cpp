// The run's record: the test, its questions and answers, its score and its time.
#include "quiz/quiz_record.h"

#include "base/steady_time.h"
#include "journal/journal.h"
#include "platform/cp1251.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_score.h"
#include "state/app_state.h"

void RecordTestRun() {
    if (!JournalOn() || testRun.length == 0) return;
    RunRecord record;
    record.test = app.section;
    record.testTitle = Cp1251ToUtf8(app.topicTitles[0][app.section].View(), U'\uFFFD');
    record.finished = TestRunFinished();
    ScoreIntoRecord(record, TestRunAsked(), testSettings.marks);
    record.seconds = (SteadyMs() - testRun.startedMs) / 1000;
    RecordRun(std::move(record));
}
