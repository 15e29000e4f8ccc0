// The committed picture catalogue as the program will meet it: every file the texture loader
// asks for exists under its exact name, decodes, has the channels its blending needs, and has
// the shape of the rectangle it is drawn into.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kImages = VELLOMIR_IMAGES_DIR;

struct CataloguePicture {
    const char* fileName;
    double shownW, shownH;  // overlay units of the rectangle it is drawn into
};

// The menu panels and the intro picture are shown through the 3D view: 5:1 and square.
constexpr std::array<CataloguePicture, 55> kCatalogue{{
    {"tex01.bmp", 5, 1},           {"tex02.bmp", 5, 1},
    {"tex03.bmp", 5, 1},           {"tex04.bmp", 5, 1},
    {"tex05.bmp", 5, 1},           {"tex_blend.bmp", 5, 1},
    {"vlm.bmp", 1, 1},             {"help01.bmp", 190, 45},
    {"help02.bmp", 190, 45},       {"help03.bmp", 190, 45},
    {"help04.bmp", 190, 45},       {"gui01.bmp", 90, 25},
    {"backline.bmp", 640, 35},     {"control01.bmp", 88, 27},
    {"control02.bmp", 88, 27},    {"control03.bmp", 88, 27},
    {"control04.bmp", 88, 27},    {"control05.bmp", 88, 27},
    {"control06.bmp", 88, 27},    {"control07.bmp", 88, 27},
    {"control08.bmp", 88, 27},    {"control09.bmp", 88, 27},
    {"control10.bmp", 88, 27},    {"control11.bmp", 88, 27},
    {"control12.bmp", 88, 27},    {"control13.bmp", 88, 27},
    {"control14.bmp", 88, 27},    {"control15.bmp", 88, 27},
    {"control16.bmp", 88, 27},    {"buttonNext.png", 50, 50},
    {"buttonPREV.png", 50, 50},    {"viewcube.png", 215, 50},
    {"viewpyramide.png", 215, 50}, {"viewcylinder.png", 215, 50},
    {"viewcone.png", 215, 50},     {"viewsphere.png", 215, 50},
    {"control17.bmp", 88, 27},     {"control18.bmp", 88, 27},
    {"control19.bmp", 88, 27},     {"control20.bmp", 88, 27},
    {"viewregular.png", 215, 50},
    {"head01.png", 440, 110},      {"head02.png", 440, 110},
    {"testQ.png", 180, 90},        {"tavro.png", 440, 110},
    {"slogan.png", 180, 90},       {"input.png", 400, 50},
    {"test_border.png", 640, 80},  {"test_question.png", 640, 30},
    {"test_answer.png", 640, 30},  {"tavro_site.png", 128, 64},
    {"res_window.png", 400, 200},  {"res_medal.png", 70, 110},
    {"about.png", 480, 480},       {"answer_button.png", 140, 30},
}};

bool IsBmp(const std::string& name) { return name.ends_with(".bmp"); }

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Le(const std::vector<unsigned char>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes.at(at + i);
    return value;
}

// gtest prints a parameter by its bytes unless told otherwise.
void PrintTo(const CataloguePicture& picture, std::ostream* out) { *out << picture.fileName; }

std::vector<CataloguePicture> Bmps() {
    std::vector<CataloguePicture> bmps;
    for (const CataloguePicture& picture : kCatalogue) {
        if (IsBmp(picture.fileName)) bmps.push_back(picture);
    }
    return bmps;
}

std::string TestName(const testing::TestParamInfo<CataloguePicture>& info) {
    std::string name = info.param.fileName;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class PictureCatalogueTest : public testing::TestWithParam<CataloguePicture> {};
class BmpFileTest : public testing::TestWithParam<CataloguePicture> {};

// The exact name matters: the loader's case-insensitive fallback is for files written on
// Windows, not a licence to ship misspelt names, and buttonPREV / buttonNext differ in case.
TEST_P(PictureCatalogueTest, ExistsUnderItsExactNameAndDecodes) {
    const CataloguePicture& picture = GetParam();
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(kImages)) {
        present.insert(entry.path().filename().string());
    }
    ASSERT_TRUE(present.contains(picture.fileName));

    const std::string path = (kImages / picture.fileName).string();
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 0);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    stbi_image_free(pixels);

    // Without alpha a BMP takes the blend colour's alpha; PNGs are drawn opaque, RGB or RGBA.
    if (IsBmp(picture.fileName)) EXPECT_EQ(channels, 3);
    else EXPECT_TRUE(channels == 3 || channels == 4) << channels;

    // RGB rows of a width not a multiple of 4 pixels need an unpack alignment the texture
    // loader might not set; keep every picture clear of that.
    EXPECT_EQ(width % 4, 0) << width;

    // The program stretches each picture over its rectangle: a wrong shape distorts it.
    const double shape = (width / static_cast<double>(height)) / (picture.shownW / picture.shownH);
    EXPECT_NEAR(shape, 1.0, 0.02) << width << " x " << height;
}

// The header fields another BMP reader would trip over: 24 bits, uncompressed, and a size
// that matches the padded rows.
TEST_P(BmpFileTest, IsPlain24BitWithoutAlpha) {
    const CataloguePicture& picture = GetParam();
    const std::vector<unsigned char> bytes = ReadFile(kImages / picture.fileName);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le(bytes, 2, 4), bytes.size());
    EXPECT_EQ(Le(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(Le(bytes, 28, 2), 24u) << "bits a pixel";
    EXPECT_EQ(Le(bytes, 30, 4), 0u) << "BI_RGB";
    const uint32_t width = Le(bytes, 18, 4), height = Le(bytes, 22, 4);
    const uint32_t rowBytes = (width * 3 + 3) & ~3u;
    EXPECT_EQ(Le(bytes, 10, 4) + rowBytes * height, bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Images, PictureCatalogueTest, testing::ValuesIn(kCatalogue), TestName);
INSTANTIATE_TEST_SUITE_P(Images, BmpFileTest, testing::ValuesIn(Bmps()), TestName);

// Nothing beside the catalogue and the pages/ folder: a stray or renamed file would be copied
// into every build and hide a missing one from a reader who looks at the folder.
TEST(PictureFolderTest, HoldsTheCatalogueAndNothingElse) {
    std::set<std::string> expected;
    for (const CataloguePicture& picture : kCatalogue) expected.insert(picture.fileName);
    ASSERT_EQ(expected.size(), kCatalogue.size()) << "a name is listed twice";
    std::set<std::string> present, folders;
    for (const auto& entry : std::filesystem::directory_iterator(kImages)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) continue;
        (entry.is_directory() ? folders : present).insert(name);
    }
    EXPECT_EQ(present, expected);
    EXPECT_EQ(folders, std::set<std::string>{"pages"});
}

// The page pictures that the lesson pages name on their picture line (images\pages\NAME.png),
// all drawn for the 400 x 150 units of a page's picture.
constexpr std::array<const char*, 60> kPagePictures{{
    "telo_points", "telo_section", "telo_cube_points", "telo_traces", "telo_vertex_midpoints", "telo_edge_point",
    "angl_normal", "angl_perpendicular", "angl_dihedral", "angl_trihedral", "angl_polyhedron", "angl_cube_plane", "angl_pyramid",
    "prizm_elements", "prizm_right", "prizm_parallelepiped", "prizm_box", "prizm_box_345", "prizm_box_236",
    "prizm_cube", "prizm_cube_section", "prizm_cube_skew", "prizm_square", "prizm_distance",
    "piram_elements", "piram_regular", "piram_tetra", "piram_frustum", "piram_section", "piram_apex", "piram_volume", "piram_right_base",
    "try_five", "try_tetra_cube", "try_dodecahedron", "try_cube_centres",
    "cylin_elements", "cylin_section", "cylin_sections", "cylin_chord", "cylin_net", "cylin_diameter", "cylin_prism", "cylin_square",
    "con_elements", "con_apex", "con_frustum", "con_frustum_section", "con_frustum_height", "con_net", "con_net_half",
    "sph_elements", "sph_section", "sph_section_13", "sph_tangent", "sph_segment", "sph_cube", "sph_cone",
    "sph_pyramid", "sph_cylinder",
}};

// Each decodes as the page expects it: opaque RGB at twice the pixels of a 1024 x 768 screen,
// and no file in the folder that no page can name.
TEST(PagePictureTest, EveryPageNamesAnOpaquePictureOfThePanelsShape) {
    const std::filesystem::path pages = kImages / "pages";
    std::set<std::string> expected;
    for (const char* name : kPagePictures) {
        const std::string file = std::string(name) + ".png";
        expected.insert(file);
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels = stbi_load((pages / file).string().c_str(), &width, &height, &channels, 0);
        ASSERT_NE(pixels, nullptr) << file << ": " << stbi_failure_reason();
        stbi_image_free(pixels);
        EXPECT_EQ(channels, 3) << file;
        EXPECT_EQ(width, 800) << file;
        EXPECT_EQ(height, 300) << file;
    }
    ASSERT_EQ(expected.size(), kPagePictures.size()) << "a name is listed twice";
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(pages)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(".")) present.insert(name);
    }
    EXPECT_EQ(present, expected);
}

// The menu highlight multiplies the selected panel: if it were white the selection would not
// show, if it were dark the panel would vanish. Its mean over the panel's face must tint.
TEST(PictureBlendTest, MenuHighlightTintsWithoutBlackingOut) {
    const std::string path = (kImages / "tex_blend.bmp").string();
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    double sum[3] = {};
    for (int i = 0; i < width * height; ++i) {
        for (int c = 0; c < 3; ++c) sum[c] += pixels[i * 3 + c] / 255.0;
    }
    stbi_image_free(pixels);
    const double r = sum[0] / (width * height), b = sum[2] / (width * height);
    EXPECT_GT(r, 0.8) << "the light lettering would turn dark";
    EXPECT_LT(b, 0.75) << "no visible tint";
}

// gui01 is added to the frame: its border must be black, or it would show as a lit box.
TEST(PictureBlendTest, CornerMarkHasABlackBorder) {
    const std::string path = (kImages / "gui01.bmp").string();
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    int lit = 0;
    for (int x = 0; x < width; ++x) {
        for (int y : {0, height - 1}) {
            const stbi_uc* p = pixels + (y * width + x) * 3;
            if (p[0] + p[1] + p[2] > 0) ++lit;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x : {0, width - 1}) {
            const stbi_uc* p = pixels + (y * width + x) * 3;
            if (p[0] + p[1] + p[2] > 0) ++lit;
        }
    }
    stbi_image_free(pixels);
    EXPECT_EQ(lit, 0);
}

// The about box's licence line, in its own light blue: present between the key caps and the gold
// "any key" line, inside the box's frame, one line high, with a clear row between it and each
// of its neighbours.
TEST(AboutBoxTest, LicenceLineSitsInsideTheBoxOnRowsOfItsOwn) {
    const std::string path = (kImages / "about.png").string();
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    const double scale = width / 480.0;  // pixels an overlay unit
    const auto at = [&](int x, int y) { return pixels + (y * width + x) * 3; };
    const auto is = [&](const stbi_uc* p, int r, int g, int b) {
        return std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
    };
    // Inside the frame the background is a top-to-bottom gradient: a row's ink is whatever
    // differs from its colour beside the frame's inner edge.
    const int left = static_cast<int>(14 * scale), right = static_cast<int>(466 * scale);
    struct Row {
        bool ink = false, licence = false, gold = false, white = false;
        int firstInk = 0, lastInk = 0;
    };
    std::vector<Row> rows(height);
    for (int y = 0; y < height; ++y) {
        const stbi_uc* background = at(left, y);
        Row& row = rows[y];
        for (int x = left; x <= right; ++x) {
            const stbi_uc* p = at(x, y);
            if (is(p, background[0], background[1], background[2])) continue;
            if (!row.ink) row.firstInk = x;
            row.ink = true;
            row.lastInk = x;
            row.licence |= is(p, 170, 190, 235);
            row.gold |= is(p, 255, 230, 150);
            row.white |= p[0] > 240 && p[1] > 240 && p[2] > 240;
        }
    }
    stbi_image_free(pixels);

    // The blocks of ink rows, each between clear rows, from the bottom of the frame up: the
    // gold line, the licence line, then the last row of key caps with their white labels.
    struct Block {
        int top, bottom;
        bool licence = false, gold = false, white = false;
        int left = 1 << 30, right = 0;
    };
    std::vector<Block> blocks;
    for (int y = static_cast<int>(466 * scale); y > 0 && blocks.size() < 3; --y) {
        if (!rows[y].ink) continue;
        Block block{y, y};
        for (; y > 0 && rows[y].ink; --y) {
            block.top = y;
            block.licence |= rows[y].licence;
            block.gold |= rows[y].gold;
            block.white |= rows[y].white;
            block.left = std::min(block.left, rows[y].firstInk);
            block.right = std::max(block.right, rows[y].lastInk);
        }
        blocks.push_back(block);
    }
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_TRUE(blocks[0].gold && !blocks[0].licence) << "the gold line at the bottom";
    EXPECT_TRUE(blocks[2].white) << "the key caps above";
    const Block& line = blocks[1];
    EXPECT_TRUE(line.licence) << "no licence line between the key caps and the gold line";
    EXPECT_FALSE(line.gold || line.white) << "the licence line runs into another text";
    EXPECT_LT(line.bottom - line.top, 16 * scale) << "one line high";
    EXPECT_GT(line.left, 20 * scale) << "inside the frame";
    EXPECT_LT(line.right, 460 * scale) << "inside the frame";
}

}  // namespace
