// A page or test file spoilt (emptied, overwritten with noise, or one endless line): the
// program reads it, draws it and takes the keys of its screen without crashing or leaving its
// ranges. One process goes through every file for each kind of damage.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "common/program.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_state.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "state/app_state.h"
#include "sweep/sweep_fixture.h"

namespace {

enum class Damage { Emptied, Noise, EndlessLine };

struct DamageCase {
    const char* name;
    Damage damage;
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

// The markup's signs, the test file's separators, the end-of-file byte and Cyrillic letters,
// repeated with no line end.
std::string EndlessLine() {
    const std::string pattern = "#\xE0\xE1|<Q[>~^_$@ 12 \x1A\xFF";
    std::string line;
    while (line.size() < 200000) line += pattern;
    return line;
}

std::string Spoilt(Damage damage, unsigned seed) {
    switch (damage) {
    case Damage::Emptied: return "";
    case Damage::Noise: return GarbageBytes(4000, seed);
    case Damage::EndlessLine: return EndlessLine();
    }
    return "";
}

// The page shown as a pupil would use it: drawn, its answer field opened and answered, turned
// back and forth.
void UsePage(const FileRead& read) {
    ASSERT_EQ(app.screen, ScreenLessons);
    ASSERT_TRUE(app.lessonOpen);
    ASSERT_EQ(lesson.lessonPage, read.page);
    Frames(3);
    if (IsExercisePage()) {
        Press(kKeyEnter);
        Press('a');
        Press(kKeyEnter);
    }
    PressSpecial(kKeyLeft);
    if (read.page > 1) PressSpecial(kKeyRight);
}

// The test run through ten answers, each with another option, to its results, whatever the
// file holds: a file of fewer than ten questions comes round to question 1 and still ends. A
// file that holds no question says so and is left with Escape, ungraded.
void UseTest() {
    ASSERT_EQ(app.screen, ScreenTest);
    if (testRun.pool == 0) {
        EXPECT_FALSE(testFileFault.Empty());
        Frames(1);
        Press(kKeyEnter);
        EXPECT_FALSE(app.testFinished) << "nothing to grade";
        Press(kKeyEscape);
        EXPECT_EQ(app.screen, ScreenLessons);
        return;
    }
    for (int question = 1; question <= kTestQuestions; ++question) {
        for (int down = 1; down < question % 5; ++down) PressSpecial(kKeyDown);
        Press(kKeyEnter);
        EXPECT_GE(app.questionNumber, 1);
        EXPECT_LE(app.questionNumber, kTestQuestions);
    }
    EXPECT_TRUE(app.testFinished);
    EXPECT_GE(app.correctCount, 0);
    EXPECT_LE(app.correctCount, kTestQuestions);
    Frames(1);
    Press(kKeyEscape);
    EXPECT_EQ(app.screen, ScreenLessons);
}

class SpoiltFileTest : public testing::TestWithParam<DamageCase> {
protected:
    static void SetUpTestSuite() { UseOwnXServer(); }
};

TEST_P(SpoiltFileTest, IsReadDrawnAndUsedWithoutHarm) {
    unsigned seed = 1;
    for (const FileRead& read : EveryFileRead()) {
        SCOPED_TRACE(read.name);
        TempFolder folder;
        const std::string bytes = Spoilt(GetParam().damage, seed++);
        CopyDataFolder(folder, FileInDataFolder(read.name), &bytes);
        const WorkingDirectory inside(folder.Path());
        if (ProgramStarted())
            RestartState();
        else
            StartProgram();
        DriveToTheRead(read);
        if (read.page == 0)
            UseTest();
        else
            UsePage(read);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, SpoiltFileTest,
                         testing::Values(DamageCase{"Emptied", Damage::Emptied}, DamageCase{"Noise", Damage::Noise},
                                         DamageCase{"EndlessLine", Damage::EndlessLine}),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
