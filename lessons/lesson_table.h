// The lesson table: the eight lessons of the two sections, their page files and page counts,
// and which pages are exercises.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"

struct LessonInfo {
    std::uint8_t section;      // 1 polyhedra, 2 solids of revolution
    std::uint8_t lessonIndex;  // 1..5 in section 1, 1..3 in section 2
    std::string_view fileBase; // page files are fileBase + "_" + page + ".vlm"
    std::uint8_t pageCount;    // pages of the lesson; the last five are exercises
};

inline constexpr std::array<LessonInfo, 8> kLessons{{
    {1, 1, R"(geometry\mngr_telo)", 7},
    {1, 2, R"(geometry\mngr_angl)", 9},
    {1, 3, R"(geometry\mngr_prizm)", 10},
    {1, 4, R"(geometry\mngr_piram)", 10},
    {1, 5, R"(geometry\mngr_try)", 6},
    {2, 1, R"(geometry\rot_cylin)", 9},
    {2, 2, R"(geometry\rot_con)", 9},
    {2, 3, R"(geometry\rot_sph)", 10},
}};

// The most pages a lesson has.
inline constexpr std::size_t kMostLessonPages = [] {
    std::size_t most = 0;
    for (const LessonInfo& lesson : kLessons) most = lesson.pageCount > most ? lesson.pageCount : most;
    return most;
}();

inline constexpr int kExercisePagesPerLesson = 5;  // the last pages of every lesson
inline constexpr std::size_t kFileBaseUsed = 20;   // characters of a base name that name a file

// The lessons of a section, as its list shows them: 5 polyhedra, 3 solids of revolution.
constexpr int LessonsInSection(int section) {
    int count = 0;
    for (const LessonInfo& lesson : kLessons) count += lesson.section == section ? 1 : 0;
    return count;
}

// The row of (section, lessonIndex); every section other than 1 is section 2. Nothing when
// the lesson index has no row.
constexpr const LessonInfo* FindLesson(int section, int lessonIndex) {
    const int rowSection = section == 1 ? 1 : 2;
    for (const LessonInfo& lesson : kLessons)
        if (lesson.section == rowSection && lesson.lessonIndex == lessonIndex) return &lesson;
    return nullptr;
}

// The page file of a lesson page: PageFileName(R"(geometry\mngr_telo)", 3) is
// "geometry\mngr_telo_3.vlm". Only the first 20 characters of the base name are used.
constexpr FixedText<255> PageFileName(std::string_view fileBase, int page) {
    FixedText<255> name;
    name.Append(fileBase.substr(0, kFileBaseUsed));
    name.Append('_');
    if (page < 0) name.Append('-');
    // Digits of the page number, most significant first, without leading zeros.
    std::array<char, 12> digits{};
    std::size_t count = 0;
    long long rest = page < 0 ? -static_cast<long long>(page) : page;
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    while (count > 0) name.Append(digits[--count]);
    name.Append(".vlm");
    return name;
}

// True for the last five pages of a lesson of pageCount pages.
constexpr bool IsExercisePageNumber(int page, int pageCount) {
    return pageCount - kExercisePagesPerLesson < page && page <= pageCount;
}
