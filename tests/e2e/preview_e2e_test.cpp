// The teacher's preview against the program: the same page and the same question drawn by
// vellomir-preview off-screen and by the program in its window under Xvfb, at the same screen
// size, are the same pixels. The page's turning bars are left out: they move in the window.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "e2e/fixed_test.h"
#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

namespace fs = std::filesystem;

Image ReadPng(const fs::path& path) {
    Image image;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels == nullptr) return image;
    image.rgb.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 3);
    stbi_image_free(pixels);
    return image;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Difference {
    int pixels = 0;        // pixels that differ
    int firstX = -1, firstY = -1;
};

// Pixels that differ inside the overlay rectangle (x, y, w, h).
Difference Compare(const Image& a, const Image& b, double x, double y, double w, double h) {
    Difference difference;
    const double sx = a.width / kOverlayWidth, sy = a.height / kOverlayHeight;
    for (int py = static_cast<int>(y * sy); py < static_cast<int>((y + h) * sy); ++py)
        for (int px = static_cast<int>(x * sx); px < static_cast<int>((x + w) * sx); ++px)
            if (!(a.Pixel(px, py) == b.Pixel(px, py)) && difference.pixels++ == 0) {
                difference.firstX = px;
                difference.firstY = py;
            }
    return difference;
}

class PreviewE2E : public ::testing::Test {
protected:
    // The preview of a data file with the given options, as a picture.
    Image Preview(const std::vector<std::string>& arguments) {
        const fs::path png = folder_.Path() / ("preview" + std::to_string(++previews_) + ".png");
        // Without DISPLAY: the preview needs no X server.
        std::vector<std::string> argv{"env", "-u", "DISPLAY", VELLOMIR_PREVIEW};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        argv.push_back(png.string());
        const XServer::Result result = server_.Run(argv);
        EXPECT_EQ(result.status, 0) << "vellomir-preview failed";
        return ReadPng(png);
    }

    // One call of the preview: its status, and a part of what it says.
    void ExpectCall(const std::string& arguments, int status, const std::string& says) {
        const XServer::Result result =
            server_.Run({"sh", "-c", std::string("env -u DISPLAY ") + VELLOMIR_PREVIEW + " " + arguments + " 2>&1"});
        EXPECT_EQ(result.status, status) << result.output;
        EXPECT_NE(result.output.find(says), std::string::npos) << result.output;
    }

    static std::string DataFile(const std::string& name) { return std::string(VELLOMIR_DATA_DIR) + "/geometry/" + name; }

    XServer server_;
    TempFolder folder_;
    int previews_ = 0;
};

TEST_F(PreviewE2E, APageAndAQuestionAreThePixelsTheProgramDraws) {
    // The preview draws a question as the test file holds it: the program asks the same one
    // first in a teacher's fixed test.
    TempFolder data;
    LinkDataWithFixedTest(data);
    Program program(server_, data.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    ShowMenuOnSolidsOfRevolution(program);
    ASSERT_TRUE(program.WaitUntilStill()) << "the ring's roll";
    program.Keys({"Return", "Down", "Return", "Right", "Right", "Right", "Right"});

    struct Step {
        const char* what;
        std::vector<std::string> keys;     // sent to the program before its screenshot
        std::vector<std::string> preview;  // the preview's arguments
        double top, height;                // overlay rows compared, all 640 units wide
    };
    const Step steps[] = {
        // The text panel, the exercise area and the panel below with the page number and both
        // pictures: all but the bars along the top and bottom edges.
        {"cone page 5, the hint", {}, {DataFile("rot_con_5.vlm")}, 38, 407},
        {"a wrong answer", {"Return", "7", "Return"}, {"--verdict=wrong", "--failures=1", DataFile("rot_con_5.vlm")},
         38, 407},
        {"then the right one", {"Return", "1", "0", "Return"},
         {"--verdict=right", "--failures=1", DataFile("rot_con_5.vlm")}, 38, 407},
        {"a theory page", {"Left", "Left"}, {DataFile("rot_con_3.vlm")}, 38, 407},
        // The whole test screen: question 1 of the section's test, the highlight on option 3.
        {"test question 1", {"Escape", "q", "Down", "Down"}, {"--option=3", DataFile("test_2.VLM"), "1"}, 0, 480},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Image preview = Preview(step.preview);
        program.Keys(step.keys);
        // The keys have been taken once the program draws what the preview drew.
        const Screenshot shot = program.WaitForShot(std::string("the preview's picture of ") + step.what,
                                                    [&](const Screenshot& candidate) {
                                                        return candidate.width == preview.width &&
                                                               candidate.height == preview.height &&
                                                               Compare(candidate, preview, 0, step.top, kOverlayWidth,
                                                                       step.height)
                                                                       .pixels == 0;
                                                    });
        ASSERT_EQ(preview.width, shot.width);
        ASSERT_EQ(preview.height, shot.height);
        const Difference difference = Compare(shot, preview, 0, step.top, kOverlayWidth, step.height);
        EXPECT_EQ(difference.pixels, 0) << "first at (" << difference.firstX << ", " << difference.firstY
                                        << "): program " << shot.Pixel(difference.firstX, difference.firstY)
                                        << ", preview " << preview.Pixel(difference.firstX, difference.firstY);
    }
    // The results, the lesson list, the menu, and out.
    program.Keys({"Escape", "Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), 1);
}

// A worked solution as the program shows it after a right answer and F2, on a lesson of the
// test's own (pictures of the data folder): the same pixels from the preview.
TEST_F(PreviewE2E, AWorkedSolutionIsThePixelsTheProgramDraws) {
    fs::create_symlink(fs::path(VELLOMIR_DATA_DIR) / "images", folder_.Path() / "images");
    for (int page = 1; page <= 7; ++page) {
        std::string bytes = "Page " + std::to_string(page) + "\n";
        for (int line = 2; line <= 13; ++line) bytes += "\n";
        // "куб" in Windows-1251, and on page 3 a solution with a formula line.
        bytes += page >= 3 ? "\xEA\xF3\xE1|images\\pages\\telo_points.png\n" : "images\\pages\\telo_points.png\n";
        if (page == 3) bytes += "<YSolution.>\n\n      <GV = a^3|>\n\n\n\n\n\n\n\n\nThe answer: 8.\n";
        folder_.Write("geometry/mngr_telo_" + std::to_string(page) + ".vlm", bytes);
    }
    const Image preview = Preview({"--solution", (folder_.Path() / "geometry/mngr_telo_3.vlm").string()});
    Program program(server_, folder_.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "Return", "Right", "Right"});
    program.WaitForShot("the hint on page 3", ShowsHint);
    // The field's layout makes the Latin keys Russian once the field is shown.
    program.Keys({"Return"});
    program.WaitForShot("the answer field", ShowsAnswerField);
    program.Keys({"r", "e", "comma", "Return", "F2"});
    const Screenshot shot = program.WaitForShot("the preview's picture of the solution", [&](const Screenshot& candidate) {
        return candidate.width == preview.width && candidate.height == preview.height &&
               Compare(candidate, preview, 0, 38, kOverlayWidth, 407).pixels == 0;
    });
    EXPECT_GT(shot.CountInOverlay(5, 38, 630, 100, Rgb{0, 255, 0}), 0) << "the solution's formula line";
    program.Keys({"Escape", "Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), 1);
}

// A teacher's draft outside the data folder, and the mistakes of a call: each reported on
// standard error with what is wrong, and the exit status says whether a picture was written.
TEST_F(PreviewE2E, ADraftIsDrawnAndEveryMistakeIsNamed) {
    // Windows-1251: "Черновик" on line 1, an exercise answer and a picture that is not there.
    const std::string draft = "\xD7\xE5\xF0\xED\xEE\xE2\xE8\xEA\n\n\n\n\n\n\n\n\n\n\n\n\n"
                              "10|images\\pages\\nowhere.png\n";
    const fs::path page = folder_.Write("draft/rot_con_5.vlm", draft);
    folder_.Write("draft/notes.vlm", draft);
    const std::string data = "--data=" + std::string(VELLOMIR_DATA_DIR);
    const std::string out = (folder_.Path() / "out.png").string();

    struct Case {
        const char* what;
        std::string arguments;
        int status;
        const char* says;  // part of standard error
    };
    const Case cases[] = {
        {"a draft with a missing picture", data + " " + page.string() + " " + out, 0, "nowhere.png"},
        {"a name not in the lesson table", data + " " + (folder_.Path() / "draft/notes.vlm").string() + " " + out, 1,
         "notes.vlm: такой страницы нет"},
        {"no such file", data + " " + (folder_.Path() / "draft/rot_con_6.vlm").string() + " " + out, 1,
         "не читается"},
        {"an answer field on a theory page", "--field=10 " + DataFile("rot_con_2.vlm") + " " + out, 2,
         "страница теории"},
        {"a question past the last", DataFile("test_1.VLM") + " 31 " + out, 1, "вопроса 31 в файле нет"},
        {"a picture that cannot be written", DataFile("rot_con_2.vlm") + " /nonexistent/out.png", 1,
         "не записана"},
        {"failures out of range", "--failures=4 " + DataFile("rot_con_5.vlm") + " " + out, 2, "от 0 до 3"},
        {"a solution the page has not", data + " --solution " + page.string() + " " + out, 2, "нет разбора"},
        {"a solution before the attempts are gone", data + " --solution --verdict=wrong --failures=2 " +
             page.string() + " " + out, 2, "--failures=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(out);
        ExpectCall(c.arguments, c.status, c.says);
        EXPECT_EQ(fs::exists(out), c.status == 0);
    }

    // The draft is drawn, its missing picture a plain rectangle of one colour.
    const Image drawn = Preview({data, page.string()});
    ASSERT_EQ(drawn.width, 1024);
    const Rgb plain = drawn.Overlay(430, 365);
    EXPECT_GT(drawn.CountInOverlay(232, 292, 396, 146, plain), 396 * 146 * 1.6 * 1.6 * 0.99);
    EXPECT_GT(drawn.CountInOverlay(5, 40, 630, 30, Rgb{255, 255, 255}), 100) << "the draft's first line";
}

// The preview never writes over what it reads, nor over a file that is not a picture: the
// output that is the input (also through a link), a name like a page's or a test's, an
// existing file that is no PNG. Status 2, and the file as it was.
TEST_F(PreviewE2E, RefusesToWriteOverItsInputsOrAFileThatIsNoPicture) {
    const std::string page = "\xD7\n\n\n\n\n\n\n\n\n\n\n\n\nimages\\none.png\n";
    const fs::path draft = folder_.Write("draft/rot_con_2.vlm", page);
    const fs::path test = folder_.Write("draft/test_2.VLM", "<Q a>1[2>3>4>5>\n");
    const fs::path notes = folder_.Write("notes.txt", "the teacher's notes");
    const fs::path earlier = folder_.Write("earlier.png", "");
    fs::create_symlink(draft, folder_.Path() / "link.png");
    fs::create_directories(folder_.Path() / "pictures.png");
    const std::string data = "--data=" + std::string(VELLOMIR_DATA_DIR) + " ";
    const struct {
        const char* what;
        std::string arguments;
        const char* says;
    } cases[] = {
        {"the page itself", draft.string() + " " + draft.string(), "это входной файл"},
        {"the page through a link", draft.string() + " " + (folder_.Path() / "link.png").string(), "это входной файл"},
        {"the test itself", test.string() + " 1 " + test.string(), "это входной файл"},
        {"a page's name", draft.string() + " " + (folder_.Path() / "draft/rot_con_3.vlm").string(), ".vlm"},
        {"a test's name in capitals", test.string() + " 1 " + (folder_.Path() / "test_1.VLM").string(), ".vlm"},
        {"a file that is no picture", draft.string() + " " + notes.string(), "не картинка PNG"},
        {"a folder", draft.string() + " " + (folder_.Path() / "pictures.png").string(), "не картинка PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectCall(data + c.arguments, 2, c.says);
    }
    EXPECT_EQ(ReadPng(draft).width, 0);
    EXPECT_EQ(fs::file_size(draft), page.size());
    EXPECT_EQ(fs::file_size(test), 16u);
    EXPECT_EQ(fs::file_size(notes), 19u);
    EXPECT_FALSE(fs::exists(folder_.Path() / "draft/rot_con_3.vlm"));
    EXPECT_FALSE(fs::exists(folder_.Path() / "test_1.VLM"));

    // An earlier preview is written over when --replace asks for it, and only then.
    fs::remove(earlier);
    ExpectCall(data + draft.string() + " " + earlier.string(), 0, "");
    const auto written = fs::last_write_time(earlier);
    ExpectCall(data + draft.string() + " " + earlier.string(), 2, "--replace");
    EXPECT_EQ(fs::last_write_time(earlier), written);
    ExpectCall(data + "--replace " + draft.string() + " " + earlier.string(), 0, "");
    EXPECT_EQ(ReadPng(earlier).width, 1024);
}

// No file the preview reads is written over, even with --replace: the page's own picture (in
// images\ or wherever line 14 names it) and the catalogue's pictures. A FIFO is refused before
// it is opened (opening it would wait for a reader for ever).
TEST_F(PreviewE2E, NeverWritesOverAPictureItReadsNorOpensAFifo) {
    const std::string noLines(13, '\n');
    const fs::path mine = folder_.WritePicture("data/images/own/mine.png", 2, 2, 3, std::vector<std::uint8_t>(12, 200));
    const fs::path elsewhere = folder_.WritePicture("data/pictures/mine.png", 2, 2, 3, std::vector<std::uint8_t>(12, 90));
    const fs::path catalogue = folder_.WritePicture("data/images/menu.png", 2, 2, 3, std::vector<std::uint8_t>(12, 30));
    const fs::path page = folder_.Write("data/geometry/rot_con_2.vlm", "A" + noLines + "images\\own\\mine.png\n");
    const fs::path other = folder_.Write("data/geometry/rot_con_3.vlm", "B" + noLines + "pictures\\mine.png\n");
    const fs::path fifo = folder_.Path() / "fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string replace = "--data=" + (folder_.Path() / "data").string() + " --replace ";
    const struct {
        const char* what;
        fs::path page, out;
        const char* says;
    } cases[] = {
        {"the page's picture in images", page, mine, "рисунок"},
        {"the page's picture outside images", other, elsewhere, "рисунок страницы"},
        {"a catalogue picture", page, catalogue, "рисунок папки данных"},
        {"a FIFO", page, fifo, "не обычный файл"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = fs::is_regular_file(c.out) ? Bytes(c.out) : "";
        ExpectCall(replace + c.page.string() + " " + c.out.string(), 2, c.says);
        if (fs::is_regular_file(c.out)) {
            EXPECT_EQ(Bytes(c.out), before);
        }
    }
}

}  // namespace
