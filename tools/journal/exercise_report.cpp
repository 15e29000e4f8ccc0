// The exercises' part of the report: each record's outcome kept by pupil, lesson and page, and at
// the end the lessons counted and their exercises ranked by how hard the class found them.
#include "tools/journal/exercise_report.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "journal/journal_record.h"
#include "journal/name_fold.h"
#include "lessons/lesson_table.h"

namespace {

std::string PupilKey(const std::string& classKey, const std::string& nameKey) {
    std::string key = classKey;
    key += '\0';
    key += nameKey;
    return key;
}

// The course's place of a lesson, for the order of the report; past the course, by name.
std::size_t CoursePlace(const std::string& lesson) {
    for (std::size_t i = 0; i < kLessons.size(); ++i)
        if (LessonBaseName(kLessons[i].fileBase) == lesson) return i;
    return kLessons.size();
}

// Its exercise pages: the course's last five, or, for a lesson the course does not hold, those
// the records hold.
std::vector<int> ExercisePages(const std::string& lesson, const std::set<int>& recorded) {
    const std::size_t place = CoursePlace(lesson);
    if (place == kLessons.size()) return {recorded.begin(), recorded.end()};
    std::vector<int> pages;
    const int count = kLessons[place].pageCount;
    for (int page = 1; page <= count; ++page)
        if (IsExercisePageNumber(page, count)) pages.push_back(page);
    return pages;
}

int Median(std::vector<long long>& values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return static_cast<int>(values[middle]);
    return static_cast<int>((values[middle - 1] + values[middle] + 1) / 2);
}

// How hard: the attempts a pupil needed on the average, an exercise not solved counting as one
// more than the three there are; compared without rounding (a/b > c/d as a*d > c*b).
long long Cost(const ExerciseResult& e) {
    return 1LL * e.solvedAt[1] + 2LL * e.solvedAt[2] + 3LL * e.solvedAt[3] + 4LL * e.NotSolved();
}

bool Harder(const ExerciseResult& a, const ExerciseResult& b) {
    if (a.Ranked() != b.Ranked()) return a.Ranked();
    const long long left = Cost(a) * std::max(b.pupils, 1), right = Cost(b) * std::max(a.pupils, 1);
    if (left != right) return left > right;
    return a.page < b.page;
}

void Count(LessonReport& lesson, ExerciseResult& result, const ExerciseCell& cell) {
    ++result.pupils;
    ++lesson.outcomes;
    if (cell.solution) ++result.solutionOpened;
    if (cell.solvedAt > 0) {
        ++result.solvedAt[static_cast<std::size_t>(cell.solvedAt)];
        ++lesson.solvedAt[static_cast<std::size_t>(cell.solvedAt)];
        return;
    }
    ++lesson.notSolved;
    if (cell.ended)
        ++result.exhausted;
    else
        ++result.unfinished;
}

}  // namespace

void AddToExercises(ExerciseTally& tally, const JournalRecord& r) {
    std::string classKey = FoldedName(r.className), nameKey = FoldedName(r.pupil);
    ExerciseTally::Pupil& pupil = tally.pupils[PupilKey(classKey, nameKey)];
    if (pupil.nameKey.empty() || r.instant >= pupil.nameInstant) {
        pupil.className = r.className;
        pupil.pupil = r.pupil;
        pupil.nameInstant = r.instant;
        pupil.classKey = std::move(classKey);
        pupil.nameKey = std::move(nameKey);
    }
    if (r.kind != RecordKind::Exercise) return;
    auto [title, added] = tally.titles.try_emplace(r.lesson, r.lessonTitle, r.instant);
    if (!added && r.instant >= title->second.second) title->second = {r.lessonTitle, r.instant};

    auto [at, fresh] = pupil.outcomes.try_emplace({r.lesson, r.page});
    ExerciseTally::Pupil::Kept& kept = at->second;
    ExerciseCell& cell = kept.cell;
    cell.seconds += r.seconds;
    cell.solution = cell.solution || r.solutionOpened;
    // An outcome that ended beats one that did not; of two alike the later; of two records of one
    // moment the one read later.
    const bool better = fresh || (r.finished && !cell.ended) || (r.finished == cell.ended && r.instant >= kept.instant);
    if (!better) return;
    cell.ended = r.finished;
    cell.solvedAt = r.solvedAt;
    cell.wrong = r.wrong;
    kept.instant = r.instant;
}

std::vector<LessonReport> FinishExercises(ExerciseTally& tally, const Rosters& lists, bool byClass,
                                          const std::string& className) {
    // Who is counted as not done yet: the pupils of the class lists (of the class asked for), or
    // without lists every pupil the journal knows.
    const bool againstLists = lists.state == Rosters::Read;
    std::map<std::string, LessonPupil> listed;  // by pupil key
    if (againstLists) {
        const std::string wanted = FoldedName(className);
        for (const RosterClass& roster : lists.classes) {
            if (byClass && FoldedName(roster.name) != wanted) continue;
            for (const std::string& name : roster.pupils)
                listed[PupilKey(FoldedName(roster.name), FoldedName(name))] = {roster.name, name, {}, 0, true};
        }
    } else {
        for (const auto& [key, pupil] : tally.pupils) listed[key] = {pupil.className, pupil.pupil, {}, 0, true};
    }

    std::map<std::tuple<std::size_t, std::string>, LessonReport> lessons;
    std::map<std::string, std::set<int>> recordedPages;
    for (const auto& [key, pupil] : tally.pupils)
        for (const auto& [where, kept] : pupil.outcomes) recordedPages[where.first].insert(where.second);
    for (const auto& [lesson, pages] : recordedPages) {
        LessonReport& report = lessons[{CoursePlace(lesson), lesson}];
        report.lesson = lesson;
        report.title = tally.titles[lesson].first;
        report.pages = ExercisePages(lesson, pages);
        report.againstLists = againstLists;
    }

    for (auto& [order, report] : lessons) {
        std::map<int, ExerciseResult> results;  // the exercises somebody did; the rest show in the grid
        std::map<int, std::vector<long long>> seconds;
        std::map<std::string, LessonPupil> pupils = listed;
        for (const auto& [key, pupil] : tally.pupils) {
            for (const auto& [where, kept] : pupil.outcomes) {
                if (where.first != report.lesson) continue;
                auto [row, added] = pupils.try_emplace(key, LessonPupil{pupil.className, pupil.pupil, {}, 0, false});
                row->second.cells[where.second] = kept.cell;
                ExerciseResult& result = results[where.second];
                result.page = where.second;
                Count(report, result, kept.cell);
                seconds[where.second].push_back(kept.cell.seconds);
            }
        }
        for (auto& [page, result] : results) {
            result.medianSeconds = Median(seconds[page]);
            report.exercises.push_back(result);
        }
        std::sort(report.exercises.begin(), report.exercises.end(), Harder);
        for (auto& [key, row] : pupils) {
            for (int page : report.pages) {
                const auto cell = row.cells.find(page);
                if (cell != row.cells.end() && cell->second.ended) ++row.done;
            }
            report.pupils.push_back(std::move(row));
        }
        std::sort(report.pupils.begin(), report.pupils.end(), [](const LessonPupil& a, const LessonPupil& b) {
            return std::make_pair(FoldedName(a.pupil), FoldedName(a.className)) <
                   std::make_pair(FoldedName(b.pupil), FoldedName(b.className));
        });
    }
    std::vector<LessonReport> out;
    for (auto& [order, report] : lessons) out.push_back(std::move(report));
    return out;
}
