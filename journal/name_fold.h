// Names as a teacher means them: «10А», «10а» and « 10 а» are one class, «Пётр» and «ПЕТР»
// one pupil. The folded form compares; it is never shown.
#pragma once

#include <string>
#include <string_view>

// A UTF-8 name with its Latin and Cyrillic capitals made small, «ё» made «е», white space
// trimmed at both ends and every run of it inside made one space. Bytes that are not a letter
// of these alphabets (digits, signs, other scripts, a broken sequence) are kept as they are.
std::string FoldedName(std::string_view utf8);
