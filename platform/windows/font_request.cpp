// The font request: CreateFontIndirectA with the face, the em height, the weight and the
// character set.
#include "platform/windows/font_request.h"

#include <algorithm>
#include <cmath>

// Makes a GDI font in one or two passes through the same request builder. The first pass leaves
// the width to GDI; if a stretch is wanted, that font is measured in the device context and
// replaced by one of scaled width. The face name, compared without regard to case, decides the
// character set.
bool IsSymbolFaceName(std::string_view faceName) {
    constexpr std::string_view kSymbol = "symbol";
    return std::equal(faceName.begin(), faceName.end(), kSymbol.begin(), kSymbol.end(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

namespace {

HFONT CreateWithWidth(int pixelHeight, int averageWidth, std::string_view faceName, int weight) {
    LOGFONTA request{};
    request.lfHeight = -std::max(1, pixelHeight);  // negative: the em height, not the cell's
    request.lfWidth = averageWidth;
    request.lfWeight = weight;
    request.lfCharSet = IsSymbolFaceName(faceName) ? SYMBOL_CHARSET : RUSSIAN_CHARSET;
    request.lfOutPrecision = OUT_TT_PRECIS;
    request.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    request.lfQuality = NONANTIALIASED_QUALITY;
    request.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // Cut to 31 characters, so that the zeroed request keeps its terminating null.
    const std::size_t length = std::min(faceName.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
    std::copy_n(faceName.data(), length, request.lfFaceName);
    return CreateFontIndirectA(&request);
}

}  // namespace

HFONT CreateRequestedFont(HDC dc, int pixelHeight, int pixelWidth, std::string_view faceName, int weight) {
    HFONT font = CreateWithWidth(pixelHeight, 0, faceName, weight);
    if (font == nullptr || pixelWidth <= 0 || pixelWidth == pixelHeight) return font;
    TEXTMETRICA metrics{};
    const HGDIOBJ previous = SelectObject(dc, font);
    const bool measured = GetTextMetricsA(dc, &metrics) != FALSE;
    // The font must leave the device context before it can be deleted below.
    SelectObject(dc, previous);
    if (!measured || metrics.tmAveCharWidth <= 0) return font;
    // An average width of 10 at height 20 and pixelWidth 30 gives 15; the floor of 1 matters
    // because a width of 0 would mean GDI's own choice.
    const int width = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(metrics.tmAveCharWidth) * pixelWidth / pixelHeight)));
    DeleteObject(font);
    return CreateWithWidth(pixelHeight, width, faceName, weight);
}
