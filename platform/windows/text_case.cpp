// CharLowerBuffA lowers by the system's ANSI code page: on a Russian Windows that is
// Windows-1251 and the call is made as it is. Elsewhere (a Western Windows, Wine in the C
// locale) the byte is read as Windows-1251, lowered by CharLowerBuffW and written back, so
// that Ё, Ў and the rest become their small letters there too.
#include "platform/text_case.h"

#include <windows.h>

namespace {
constexpr UINT kWindows1251 = 1251;
}

unsigned char SystemLowerCase(unsigned char character) {
    char text[1] = {static_cast<char>(character)};
    if (GetACP() == kWindows1251) {
        CharLowerBuffA(text, 1);
        return static_cast<unsigned char>(text[0]);
    }
    WCHAR wide[1] = {};
    if (MultiByteToWideChar(kWindows1251, 0, text, 1, wide, 1) != 1) return character;
    CharLowerBuffW(wide, 1);
    BOOL lost = FALSE;
    if (WideCharToMultiByte(kWindows1251, 0, wide, 1, text, 1, nullptr, &lost) != 1 || lost) return character;
    return static_cast<unsigned char>(text[0]);
}
