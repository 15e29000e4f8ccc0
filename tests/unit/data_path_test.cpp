// Data-file names written for Windows, found on this system.
#include <gtest/gtest.h>

#include "common/temp_folder.h"
#include "platform/data_path.h"

namespace {

TEST(DataPath, BackslashesAndCase) {
    TempFolder folder;
    folder.Write("images/Tex01.BMP", "x");
    folder.Write("images/exact.bmp", "x");
    folder.Write("images/EXACT.bmp", "x");
    folder.Write("Geometry/mngr_telo_1.vlm", "x");
    const WorkingDirectory inside(folder.Path());
    struct Case {
        const char* asked;
        const char* found;
    } cases[] = {
        {R"(images\Tex01.BMP)", "images/Tex01.BMP"},
        {R"(images\tex01.bmp)", "images/Tex01.BMP"},
        {R"(IMAGES\TEX01.bmp)", "images/Tex01.BMP"},
        {R"(images\exact.bmp)", "images/exact.bmp"},  // an exact name wins over a case match
        {R"(geometry\mngr_telo_1.vlm)", "Geometry/mngr_telo_1.vlm"},
        {R"(images\missing.bmp)", "images/missing.bmp"},  // nothing matches: the name as asked
        {R"(nowhere\tex01.bmp)", "nowhere/tex01.bmp"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DataFilePath(c.asked), c.found) << c.asked;
}

}  // namespace
