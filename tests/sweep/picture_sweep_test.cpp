// A picture of the catalogue missing, or spoilt by bytes that are no picture: the program
// still starts and every screen still draws, with a plain rectangle where the picture was.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/startup.h"
#include "common/program.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_state.h"
#include "lessons/lesson_table.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "render/textures.h"
#include "state/app_state.h"
#include "sweep/sweep_fixture.h"

namespace {

enum class Spoilt { Missing, Garbage };

struct SpoiltPicture {
    std::string file;  // under the data folder, e.g. images/tex01.bmp
    Spoilt how;
};

void PrintTo(Spoilt how, std::ostream* out) {
    *out << (how == Spoilt::Missing ? "missing" : "garbage");
}

void PrintTo(const SpoiltPicture& picture, std::ostream* out) {
    *out << picture.file << ", ";
    PrintTo(picture.how, out);
}

std::vector<SpoiltPicture> EverySpoiltPicture() {
    std::vector<SpoiltPicture> pictures;
    for (const std::string& file : DataFiles("images"))
        for (Spoilt how : {Spoilt::Missing, Spoilt::Garbage}) pictures.push_back({file, how});
    return pictures;
}

std::vector<TextureName*> CatalogueTextures() {
    std::vector<TextureName*> all{&texTexBlend,   &texVlm,         &texGui01,     &texBackline, &texButtonNext,
                                  &texButtonPrev, &texTestQ,       &texTavro,     &texSlogan,   &texInput,
                                  &texTestBorder, &texTestQuestion, &texTestAnswer, &texTavroSite, &texResWindow, &texResMedal,
                                  &texAnswerButton, &texAbout};
    for (TextureName& t : texMenuPanel.items) all.push_back(&t);
    for (TextureName& t : texHelp.items) all.push_back(&t);
    for (TextureName& t : texControl.items) all.push_back(&t);
    for (TextureName& t : texPlaneButton.items) all.push_back(&t);
    for (TextureName& t : texNetButton.items) all.push_back(&t);
    for (TextureName& t : texView.items) all.push_back(&t);
    for (TextureName& t : texHead.items) all.push_back(&t);
    return all;
}

int PicturesMissing() {
    int missing = 0;
    for (const TextureName* texture : CatalogueTextures()) missing += *texture == 0 ? 1 : 0;
    return missing;
}

// The first test of a process starts the program in the spoilt folder, as a pupil would; the
// others load the catalogue again from theirs and begin from start-up's state.
void StartIn(const TempFolder& folder) {
    const WorkingDirectory inside(folder.Path());
    if (!ProgramStarted()) {
        StartProgram();
        return;
    }
    for (TextureName* texture : CatalogueTextures())
        if (*texture != 0) glDeleteTextures(1, texture);
    LoadTextures();
    RestartState();
}

class PictureSweepTest : public testing::TestWithParam<SpoiltPicture> {
protected:
    static void SetUpTestSuite() { UseOwnXServer(); }
};

TEST_P(PictureSweepTest, EveryScreenStillDrawsWithoutIt) {
    const SpoiltPicture spoilt = GetParam();
    TempFolder folder;
    const std::string garbage = GarbageBytes(3000, static_cast<unsigned>(spoilt.file.size()));
    CopyDataFolder(folder, spoilt.file, spoilt.how == Spoilt::Garbage ? &garbage : nullptr);
    StartIn(folder);
    // The four filler panels of the ring share one picture.
    EXPECT_EQ(PicturesMissing(), spoilt.file == "images/tex05.bmp" ? 4 : 1);
    const WorkingDirectory inside(folder.Path());
    TourEveryScreen();
    EXPECT_EQ(app.screen, ScreenMenu) << "the tour ends where it began";
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureSweepTest, testing::ValuesIn(EverySpoiltPicture()),
                         [](const testing::TestParamInfo<SpoiltPicture>& info) {
                             std::string name = info.param.file.substr(7);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + (info.param.how == Spoilt::Missing ? "_missing" : "_garbage");
                         });

// The page pictures, all missing or all spoilt at once: every page of every lesson still shows,
// with a plain rectangle where its picture was.
class PagePictureSweepTest : public testing::TestWithParam<Spoilt> {
protected:
    static void SetUpTestSuite() { UseOwnXServer(); }
};

TEST_P(PagePictureSweepTest, EveryPageOfEveryLessonStillShows) {
    TempFolder folder;
    CopyDataFolder(folder, {}, nullptr);
    const std::vector<std::string> pictures = DataFiles("images/pages");
    ASSERT_FALSE(pictures.empty());
    for (const std::string& picture : pictures) {
        std::filesystem::remove(folder.Path() / picture);
        if (GetParam() == Spoilt::Garbage) folder.Write(picture, GarbageBytes(3000, static_cast<unsigned>(picture.size())));
    }
    StartIn(folder);
    const WorkingDirectory inside(folder.Path());
    for (const LessonInfo& info : kLessons) {
        SCOPED_TRACE(std::string(info.fileBase));
        RestartState();
        DriveToTheRead({"", info.section, info.lessonIndex, 1});
        for (int page = 1; page <= info.pageCount; ++page) {
            ASSERT_EQ(lesson.lessonPage, page);
            const PageLine name = PagePictureName(lesson.lessonLines, IsExercisePage());
            EXPECT_EQ(lesson.pageTexture, 0u) << name.View();
            Frames(2);
            PressSpecial(kKeyRight);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllAtOnce, PagePictureSweepTest, testing::Values(Spoilt::Missing, Spoilt::Garbage),
                         [](const testing::TestParamInfo<Spoilt>& info) {
                             return std::string(info.param == Spoilt::Missing ? "Missing" : "Garbage");
                         });

}  // namespace
