// The visit of an exercise page: opened on its showing, noted as the pupil answers or opens the
// worked solution, and recorded when the pupil leaves.
#include "lessons/exercise_visit.h"

#include "base/steady_time.h"
#include "journal/journal.h"
#include "journal/journal_record.h"
#include "lessons/lesson_state.h"
#include "lessons/lesson_table.h"
#include "state/app_state.h"

namespace {

constexpr std::int64_t kMsPerSecond = 1000;

// Another pupil sat down: every exercise fresh for them, the page shown's as well.
void TakeUpForAnotherPupil() {
    if (lesson.keptPupil == journal.pupilSerial) return;
    lesson.keptPupil = journal.pupilSerial;
    lesson.keptExercises = {};
    lesson.exerciseTyping = false;
    lesson.exerciseInput.Clear();
    lesson.exerciseSelected = false;
    lesson.exerciseVerdict = VerdictNone;
    lesson.exerciseFailures = 0;
    lesson.solutionShown = false;
}

// The page shown has an exercise that can be done: an exercise page that could be read.
bool ExerciseShown() {
    return app.lessonOpen && IsExercisePageNumber(lesson.lessonPage, lesson.lessonPageCount) &&
           lesson.pageFault.Empty();
}

}  // namespace

void OpenExerciseVisit() {
    TakeUpForAnotherPupil();
    if (lesson.visitOpen || !ExerciseShown()) return;
    lesson.visitOpen = true;
    lesson.visitStartedMs = SteadyMs();
    lesson.visitAnswered = false;
    lesson.visitSolution = false;
}

void EndExerciseVisit() {
    if (!lesson.visitOpen) return;
    lesson.visitOpen = false;
    if (!lesson.visitAnswered && !lesson.visitSolution) return;
    ExerciseVisit visit;
    visit.lesson = LessonBaseName(lesson.lessonFileBase.View());
    visit.lessonTitle = app.topicTitles[app.lessonIndex][app.section].View();
    visit.page = lesson.lessonPage;
    visit.solvedAt = lesson.exerciseVerdict == VerdictRight ? lesson.exerciseFailures + 1 : 0;
    visit.wrongAnswers = lesson.exerciseFailures;
    visit.solutionOpened = lesson.visitSolution;
    visit.seconds = (SteadyMs() - lesson.visitStartedMs) / kMsPerSecond;
    RecordExercise(visit);
}

void NoteExerciseAnswered() {
    OpenExerciseVisit();
    lesson.visitAnswered = true;
}

void NoteSolutionShown() {
    OpenExerciseVisit();
    lesson.visitSolution = true;
}
