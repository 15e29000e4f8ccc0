// The lesson's pages: one page file in memory at a time, read again only when the page
// changes, and a new page picture with every page turn.
#include "lessons/lesson_pages.h"

#include "lessons/lesson_table.h"
#include "platform/data_file.h"
#include "state/app_state.h"
#include "state/fault_words.h"

// Holds the shared lesson state and changes it when a lesson is opened or a page is turned.
// LessonNavigate receives the action. Opening a lesson or turning a page goes through
// ReadLessonFile, which settles the page number and fills the lines, and only then is the picture
// chosen, because its name comes from those lines. List moves touch only the selected index.
LessonState lesson{};

namespace {

// The kept exercise of the page shown; none for a lesson outside the table.
KeptExercise* KeptOfPageShown() {
    for (std::size_t row = 0; row < kLessons.size(); ++row) {
        const LessonInfo& info = kLessons[row];
        if (info.fileBase == lesson.lessonFileBase.View() && lesson.lessonPage >= 1 &&
            lesson.lessonPage <= info.pageCount)
            return &lesson.keptExercises[row][static_cast<std::size_t>(lesson.lessonPage - 1)];
    }
    return nullptr;
}

// The page shown takes up its exercise as it was left in this run, fresh the first time; the
// typed text and the worked solution's view do not stay.
void TakeUpExercise() {
    lesson.exerciseInput.Clear();
    lesson.exerciseSelected = false;
    lesson.solutionShown = false;
    const KeptExercise* kept = KeptOfPageShown();
    lesson.exerciseVerdict = kept ? kept->verdict : VerdictNone;
    lesson.exerciseFailures = kept ? kept->failures : 0;
}

void TurnPage(bool forward) {
    ReadLessonFile(lesson.lessonFileBase.View(), lesson.lessonPageCount, forward);
    LoadPagePicture();
    TakeUpExercise();
}

}  // namespace

void ReadLessonFile(std::string_view baseName, int pageCount, bool forward) {
    lesson.lessonPageCount = pageCount;
    lesson.lessonPage += forward ? 1 : -1;
    if (lesson.lessonPage <= 0) lesson.lessonPage = 1;
    if (lesson.lessonPage > pageCount) lesson.lessonPage = pageCount;
    if (lesson.lessonPage == lesson.loadedPage) return;
    lesson.loadedPage = lesson.lessonPage;
    const FixedText<255> fileName = PageFileName(baseName, lesson.lessonPage);
    const DataFile file = ReadDataFile(fileName.View());
    lesson.lessonLines = ParsePageLines(file.bytes);
    lesson.lessonSolution = ParseSolutionLines(file.bytes);
    lesson.pageFault.Clear();
    if (file.fault != FaultNone) lesson.pageFault.Assign(FileFaultMessage(file.fault, fileName.View()));
}

void KeepExercise() {
    if (KeptExercise* kept = KeptOfPageShown()) *kept = {lesson.exerciseVerdict, lesson.exerciseFailures};
}

bool PageUnreadable() {
    return !lesson.pageFault.Empty();
}

bool IsExercisePage() {
    return IsExercisePageNumber(lesson.lessonPage, lesson.lessonPageCount);
}

PageLine PagePictureName(const PageLines& lines, bool exercisePage) {
    if (!exercisePage) return lines[kPageLineCount];
    PageLine name;
    name.Assign(ExercisePictureName(lines[kPageLineCount].View()).View());
    return name;
}

void LoadPagePicture() {
    ReplaceTexture(lesson.pageTexture, PagePictureName(lesson.lessonLines, IsExercisePage()).View());
}

void LessonNavigate(NavAction action) {
    switch (action) {
    case NavUp:
        if (app.lessonOpen) return;
        app.lessonIndex = app.lessonIndex == 1 ? app.lessonCount : app.lessonIndex - 1;
        return;
    case NavDown:
        if (app.lessonOpen) return;
        app.lessonIndex = app.lessonIndex == app.lessonCount ? 1 : app.lessonIndex + 1;
        return;
    case NavLeft:
        if (!app.lessonOpen) return;
        TurnPage(false);
        return;
    case NavRight:
        // On the last page nothing at all happens: the verdict shown there stays.
        if (!app.lessonOpen || lesson.lessonPage == lesson.lessonPageCount) return;
        TurnPage(true);
        return;
    case NavEnter: {
        if (app.lessonOpen) return;
        app.lessonOpen = true;
        lesson.lessonPage = 0;
        lesson.loadedPage = 0;
        if (const LessonInfo* info = FindLesson(app.section, app.lessonIndex)) {
            lesson.lessonFileBase.Assign(info->fileBase);
            lesson.lessonPageCount = info->pageCount;
        }
        ReadLessonFile(lesson.lessonFileBase.View(), lesson.lessonPageCount, true);
        // Page 1 of every lesson is a theory page: the whole of line 14 names its picture.
        ReplaceTexture(lesson.pageTexture, PagePictureName(lesson.lessonLines, false).View());
        TakeUpExercise();
        return;
    }
    }
}
