// The glyph rasteriser: fontconfig chooses the faces of a font request, FreeType renders
// each code in mono mode, the way the Windows font services filled the glyph lists.
#include "platform/glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/cp1251.h"
#include "platform/symbol_encoding.h"

namespace {

constexpr char32_t kDelete = 0x7F;

// FreeType and the faces it has opened live as long as the process: the program builds its
// fonts once, the tests many times over, and a face is opened once for all its sizes.
struct FaceCache {
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> faces;  // (file, index in file)

    FaceCache() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
        FcInit();
    }
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;
    ~FaceCache() {
        for (auto& [key, face] : faces)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
        FcFini();
    }

    // The face, or nullptr when the file cannot be opened.
    FT_Face Open(const std::string& file, int index) {
        const auto key = std::make_pair(file, index);
        if (auto found = faces.find(key); found != faces.end()) return found->second;
        FT_Face face = nullptr;
        if (!library || FT_New_Face(library, file.c_str(), index, &face) != 0) face = nullptr;
        faces.emplace(key, face);
        return face;
    }
};

FaceCache& Cache() {
    static FaceCache cache;
    return cache;
}

struct FaceRef {
    std::string file;
    int index = 0;
};

// The installed faces for a request, the best match first, then the faces that add
// characters the earlier ones lack.
std::vector<FaceRef> MatchFaces(std::string_view faceName, int weight) {
    std::vector<FaceRef> refs;
    FcPattern* pattern = FcPatternCreate();
    const std::string family(faceName);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            refs.push_back({reinterpret_cast<const char*>(file), index});
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    return refs;
}

bool IsSymbolFace(std::string_view faceName) {
    constexpr std::string_view kSymbol = "symbol";
    return std::equal(faceName.begin(), faceName.end(), kSymbol.begin(), kSymbol.end(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

// The glyph index of the character in the face; 0 when the face lacks it. Symbol faces
// that carry only a symbol character map keep their codes at 0xF000 + code.
FT_UInt FindGlyph(FT_Face face, char32_t character, int code, bool symbolEncoding) {
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        if (FT_UInt glyph = FT_Get_Char_Index(face, character)) return glyph;
    if (symbolEncoding && FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0)
        return FT_Get_Char_Index(face, 0xF000 + code);
    return 0;
}

// Copies FreeType's mono bitmap, top row first, into the bottom-up rows of glBitmap.
void CopyBitmap(const FT_GlyphSlot slot, GlyphBitmap& glyph) {
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.rows.assign(static_cast<std::size_t>(rowBytes) * glyph.height, 0);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.buffer == nullptr) return;
    for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy_n(source, rowBytes,
                    glyph.rows.begin() + static_cast<std::ptrdiff_t>(glyph.height - 1 - row) * rowBytes);
    }
}

}  // namespace

GlyphSet RasteriseFont(int pixelSize, std::string_view faceName, int weight, int pixelWidth) {
    GlyphSet set;
    const bool symbolEncoding = IsSymbolFace(faceName);
    const std::vector<FaceRef> refs = MatchFaces(faceName, weight);
    for (const FaceRef& ref : refs) set.faceFiles.push_back(ref.file);
    // A face is opened and sized when a glyph first needs it: most fonts never go past the
    // first, the fallbacks serve a few signs.
    std::vector<FT_Face> faces(refs.size(), nullptr);
    std::vector<bool> tried(refs.size(), false);
    auto faceAt = [&](std::size_t f) {
        if (!tried[f]) {
            tried[f] = true;
            FT_Face face = Cache().Open(refs[f].file, refs[f].index);
            if (face && FT_Set_Pixel_Sizes(face, std::max(0, pixelWidth), std::max(1, pixelSize)) == 0) faces[f] = face;
        }
        return faces[f];
    };

    for (int code = kFirstGlyphCode; code < kFirstGlyphCode + kGlyphCount; ++code) {
        GlyphBitmap& glyph = set.glyphs[code - kFirstGlyphCode];
        const auto byte = static_cast<unsigned char>(code);
        glyph.character = symbolEncoding ? SymbolToUnicode(byte) : Cp1251ToUnicode(byte);
        if (glyph.character == kDelete) glyph.character = 0;  // a control code, drawn by no face
        if (glyph.character == 0) continue;
        for (std::size_t f = 0; f < refs.size(); ++f) {
            FT_Face face = faceAt(f);
            if (!face) continue;
            const FT_UInt index = FindGlyph(face, glyph.character, code, symbolEncoding);
            if (index == 0) continue;
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
            glyph.face = static_cast<int>(f);
            glyph.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
            CopyBitmap(face->glyph, glyph);
            break;
        }
    }
    return set;
}
