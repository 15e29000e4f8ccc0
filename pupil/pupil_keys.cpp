// The pupil's screen's steps and keys: the class, then the name, chosen from the lists and
// narrowed by the first letters typed; the name typed where no list holds it.
#include "pupil/pupil_keys.h"

#include <algorithm>
#include <cstdlib>

#include "base/trim.h"
#include "journal/journal.h"
#include "journal/journal_record.h"
#include "journal/name_fold.h"
#include "lessons/exercise_visit.h"
#include "platform/cp1251.h"
#include "platform/field_keys.h"
#include "pupil/pupil_layout.h"
#include "pupil/pupil_state.h"

// The one state of this screen. The rows, lines and click areas are computed from it afresh at
// each call, so a change here needs no other update.
PupilScreenState pupilScreen{};

namespace {

constexpr auto kNotListedClass = Cp1251("Моего класса нет в списке — ввести фамилию и имя");
constexpr auto kNotListedPupil = Cp1251("Меня нет в списке — ввести фамилию и имя");
constexpr auto kTitleClass = Cp1251("Кто за компьютером? Выберите свой класс.");
constexpr auto kTitleClassOf = Cp1251("Класс ");
constexpr auto kTitleName = Cp1251(". Выберите себя в списке.");
constexpr auto kTitleTyped = Cp1251("Кто за компьютером?");
constexpr auto kSearch = Cp1251("Поиск: ");
constexpr auto kHintClass = Cp1251("Стрелки, первые буквы класса или щелчок — найти; Enter — выбрать.");
constexpr auto kHintName = Cp1251("Стрелки, первые буквы фамилии или щелчок — найти себя; Enter — это я.");
constexpr auto kHintTyped = Cp1251("Enter — готово.");
constexpr auto kHintBack = Cp1251(" Esc — назад.");
constexpr auto kChooseFirst = Cp1251("Сначала выберите строку: стрелками, первыми буквами или щелчком.");
constexpr auto kNoMatch = Cp1251("Ни одна строка списка так не начинается: Backspace стирает букву.");
constexpr auto kNameRefused = Cp1251("Введите фамилию и имя буквами, не меньше двух.");
constexpr auto kListsUnread = Cp1251("Списки классов не прочитаны: ");
constexpr auto kTypeInstead = Cp1251(". Введите фамилию и имя.");
constexpr auto kMoreAbove = Cp1251("выше ещё ");
constexpr auto kMoreBelow = Cp1251("ниже ещё ");

// Folded as names are compared, and a space typed at the end kept, so that «Иванов » finds
// «Иванов Пётр» and not «Иванова Анна».
std::string FoldedFilter() {
    std::string folded = FoldedName(Cp1251ToUtf8(pupilScreen.filter.View(), U'\uFFFD'));
    if (!folded.empty() && pupilScreen.filter.View().back() == ' ') folded += ' ';
    return folded;
}

// The prefix has to come folded already, from FoldedFilter; only the list's entry is folded here.
// An empty prefix matches every entry, which is how the whole list shows before anything is typed.
bool Matches(const std::string& utf8, const std::string& prefix) {
    return prefix.empty() || FoldedName(utf8).starts_with(prefix);
}

// Null while no class is chosen (classIndex is -1). The pointer leads into pupilScreen.rosters, so
// it must not be kept past the next OpenPupilScreen, which replaces them.
const RosterClass* ChosenClass() {
    const int index = pupilScreen.classIndex;
    if (index < 0 || index >= static_cast<int>(pupilScreen.rosters.classes.size())) return nullptr;
    return &pupilScreen.rosters.classes[static_cast<std::size_t>(index)];
}

// Builds the whole list to count it. The row for whoever is not listed is included, so the count
// is at least 1 in both list steps and 0 while a name is typed.
int RowCount() {
    return static_cast<int>(PupilRows().size());
}

// The last row the list shows, of count rows.
int LastShown(int count) {
    return std::min(count, pupilScreen.firstShown + kPupilRowsShown) - 1;
}

void ScrollTo(int first, int count) {
    // The inner max keeps the upper bound from going below zero: a list shorter than a page stays
    // at its top.
    pupilScreen.firstShown = std::clamp(first, 0, std::max(0, count - kPupilRowsShown));
}

// The row selected, and the list turned to show it.
void Select(int row, int count) {
    // An empty list has no row to select, and the clamp below would get an upper bound of -1,
    // under its lower one.
    if (count == 0) return;
    // Rows do not wrap around: Up on the first row and Down on the last stay where they are.
    row = std::clamp(row, 0, count - 1);
    pupilScreen.selected = row;
    pupilScreen.nothingChosen = false;
    // The list turns only as far as needed: a row above the page becomes the first shown, a row
    // below it the last shown, and a row already in view moves nothing.
    if (row < pupilScreen.firstShown) pupilScreen.firstShown = row;
    if (row >= pupilScreen.firstShown + kPupilRowsShown) pupilScreen.firstShown = row - kPupilRowsShown + 1;
}

// A letter typed or taken back: the first row that matches is selected, none when none does.
void Narrowed() {
    pupilScreen.nothingChosen = false;
    pupilScreen.firstShown = 0;
    const std::vector<PupilRow> rows = PupilRows();
    // The row for whoever is not listed is there whatever was typed, so a single row means that no
    // class or name matched. Leaving it unselected keeps Enter from going to the name field by
    // accident.
    const bool matched = rows.size() > 1;
    pupilScreen.selected = !pupilScreen.filter.Empty() && matched ? 0 : -1;
}

// Clears what belongs to a single step and leaves classIndex and the typed name alone. Callers
// therefore set a selection after this call, not before, and Back can still tell from classIndex
// which list led to the name field.
void StartStep(PupilStep step) {
    pupilScreen.step = step;
    pupilScreen.filter.Clear();
    pupilScreen.selected = -1;
    pupilScreen.firstShown = 0;
    pupilScreen.nothingChosen = false;
    pupilScreen.typedRefused = false;
}

// Only the screen changes; the state stays as it was until OpenPupilScreen resets it.
void Leave() {
    app.screen = pupilScreen.returnTo;
}

// Escape at the first step: back with the pupil as before, when another was asked for; the
// first pupil of a run has to be named.
void Cancel() {
    if (pupilScreen.mayCancel) Leave();
}

void Back() {
    switch (pupilScreen.step) {
    case PupilChoosingClass: Cancel(); return;
    case PupilChoosingName: {
        // With one class the class step was skipped on opening, so the names are the first step
        // and Escape here means cancelling.
        if (pupilScreen.rosters.classes.size() <= 1) {
            Cancel();
            return;
        }
        // Kept before classIndex is cleared. StartStep has emptied the filter by the time of
        // Select, so row numbers equal class indices again and the class just left stands
        // selected.
        const int from = pupilScreen.classIndex;
        StartStep(PupilChoosingClass);
        pupilScreen.classIndex = -1;
        Select(from, RowCount());
        return;
    }
    case PupilTypingName:
        // Without lists the name field was the first step, and there is no list to go back to.
        if (pupilScreen.rosters.state != Rosters::Read) {
            Cancel();
            return;
        }
        StartStep(ChosenClass() ? PupilChoosingName : PupilChoosingClass);
        return;
    }
}

void Pick(const PupilRow& row) {
    switch (row.kind) {
    case PupilRow::Class:
        StartStep(PupilChoosingName);
        // The index counts in the rosters and not among the rows shown. If the filter leaves only
        // the fifth class, its row is 0 but its index is 4.
        pupilScreen.classIndex = row.index;
        return;
    case PupilRow::Pupil: {
        const RosterClass* chosen = ChosenClass();
        if (!chosen) return;
        NamePupil(chosen->pupils[static_cast<std::size_t>(row.index)], chosen->name);
        Leave();
        return;
    }
    case PupilRow::NotListed:
        // classIndex is kept, so a pupil who comes here from a class's names is still named under
        // that class.
        StartStep(PupilTypingName);
        pupilScreen.typed.Clear();
        pupilScreen.typedSelected = false;
        return;
    }
}

void ListKey(Key key) {
    // Built once, before any key changes the filter or the selection, so the row Enter picks is
    // the one that was shown selected.
    const std::vector<PupilRow> rows = PupilRows();
    const int count = static_cast<int>(rows.size());
    const int selected = pupilScreen.selected;
    switch (key.code) {
    // With nothing selected, Up enters the list at the last row shown and Down at the first.
    // PupilHitAreas counts on the latter for its clicks, so the two have to change together.
    case kKeyUp: Select(selected < 0 ? LastShown(count) : selected - 1, count); return;
    case kKeyDown: Select(selected < 0 ? pupilScreen.firstShown : selected + 1, count); return;
    case kKeyPageUp:
        // Without a selection a page key only turns the list. With one, the selection moves by a
        // page and the list follows, so a selected row is never left out of view.
        if (selected < 0)
            ScrollTo(pupilScreen.firstShown - kPupilRowsShown, count);
        else
            Select(selected - kPupilRowsShown, count);
        return;
    case kKeyPageDown:
        if (selected < 0)
            ScrollTo(pupilScreen.firstShown + kPupilRowsShown, count);
        else
            Select(selected + kPupilRowsShown, count);
        return;
    case kKeyHome: Select(0, count); return;
    case kKeyEnd: Select(count - 1, count); return;
    default: break;
    }
    const int fieldKey = FieldKey(key);
    if (fieldKey == kKeyEnter) {
        if (selected >= 0 && selected < count)
            Pick(rows[static_cast<std::size_t>(selected)]);
        else
            pupilScreen.nothingChosen = true;
    } else if (fieldKey == kKeyEscape) {
        Back();
    } else if (fieldKey == kKeyBackspace) {
        // With nothing to erase, the selection and the scroll position are left alone; Narrowed
        // would reset both.
        if (pupilScreen.filter.Empty()) return;
        pupilScreen.filter.RemoveLast();
        Narrowed();
    } else if (TypesCharacter(fieldKey)) {
        // A space first is no letter of any name.
        if (fieldKey == kKeySpace && pupilScreen.filter.Empty()) return;
        pupilScreen.filter.Append(static_cast<char>(fieldKey));
        Narrowed();
    }
}

// The name field, as the test's name field took it: the name offered again is selected, Enter
// takes it, a character typed replaces it, Backspace removes it.
void TypedKey(Key key) {
    const int fieldKey = FieldKey(key);
    if (fieldKey == kKeyEscape) {
        Back();
    } else if (fieldKey == kKeyBackspace) {
        // A selected name is removed whole by one Backspace; otherwise only the last character
        // goes.
        if (pupilScreen.typedSelected)
            pupilScreen.typed.Clear();
        else
            pupilScreen.typed.RemoveLast();
        pupilScreen.typedSelected = false;
        pupilScreen.typedRefused = false;
    } else if (fieldKey == kKeyEnter) {
        // A refused name stays in the field for correction, and the warning goes with the next
        // Backspace or character.
        pupilScreen.typedRefused = !NameAccepted(pupilScreen.typed.View());
        if (pupilScreen.typedRefused) return;
        const RosterClass* chosen = ChosenClass();
        // The field holds Windows-1251 while names are passed on in UTF-8, without the spaces
        // around them. The class is empty when none was chosen.
        NamePupil(Cp1251ToUtf8(TrimSpaces(pupilScreen.typed.View()), U'\uFFFD'), chosen ? chosen->name : std::string());
        Leave();
    } else if (TypesCharacter(fieldKey)) {
        if (pupilScreen.typedSelected) pupilScreen.typed.Clear();
        pupilScreen.typedSelected = false;
        pupilScreen.typed.Append(static_cast<char>(fieldKey));
        pupilScreen.typedRefused = false;
    }
}

std::string Count(std::string_view words, int count) {
    return std::string(words) + std::to_string(count);
}

}  // namespace

// Entered from the intro the screen may not be cancelled, so Escape at its first step does nothing
// until a pupil is named.
void LeaveIntro() {
    if (JournalOn())
        OpenPupilScreen(ScreenMenu, false);
    else
        app.screen = ScreenMenu;
}

void OpenPupilScreen(Screen returnTo, bool mayCancel) {
    // Reset first, so that no filter, class or refusal from the last opening survives; everything
    // below fills in the fresh state.
    pupilScreen = PupilScreenState{};
    pupilScreen.returnTo = returnTo;
    pupilScreen.mayCancel = mayCancel;
    pupilScreen.rosters = ReadRosters(journalSettings.folder);
    app.screen = ScreenPupil;
    const std::vector<RosterClass>& classes = pupilScreen.rosters.classes;
    if (pupilScreen.rosters.state != Rosters::Read) {
        StartStep(PupilTypingName);
        // The name in the journal is offered again, selected, so that typing replaces it and Enter
        // confirms it. An empty name has nothing to select.
        pupilScreen.typed = journal.name;
        pupilScreen.typedSelected = !journal.name.Empty();
        return;
    }
    if (classes.size() == 1) {
        StartStep(PupilChoosingName);
        // Set by hand, as no class row was picked; without it ChosenClass could not be relied on
        // to give the names.
        pupilScreen.classIndex = 0;
        return;
    }
    // The class of the pupil before stands selected: the class at the desk seldom changes, and a
    // name is still to be chosen, so an Enter pressed blindly names nobody.
    StartStep(PupilChoosingClass);
    // Both sides are folded, as the filter's comparison is. With no class before, nothing is
    // selected. The filter is empty here, so a class's index is also its row.
    const std::string before = FoldedName(journal.rosterClass);
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (!before.empty() && FoldedName(classes[i].name) == before) Select(static_cast<int>(i), RowCount());
}

bool PupilChangeOffered() {
    return JournalOn() && PupilNamed() && (app.screen == ScreenMenu || app.screen == ScreenLessons);
}

bool ChangePupilKey(Key key) {
    // False leaves the key to the caller, both for other keys and where the change is not offered.
    if (key != kKeyF3 || !PupilChangeOffered()) return false;
    // The visit is the pupil's who made it, whoever sits down next.
    EndExerciseVisit();
    // The screen is passed by value while it is still the menu or the lessons; OpenPupilScreen
    // then sets app.screen to its own.
    OpenPupilScreen(app.screen, true);
    return true;
}

// The rows in the order shown, from the step and the filter; none while a name is typed.
// Selection, scrolling and clicks all count in this order.
std::vector<PupilRow> PupilRows() {
    std::vector<PupilRow> rows;
    const std::string prefix = FoldedFilter();
    if (pupilScreen.step == PupilChoosingClass) {
        const std::vector<RosterClass>& classes = pupilScreen.rosters.classes;
        for (std::size_t i = 0; i < classes.size(); ++i)
            if (Matches(classes[i].name, prefix))
                rows.push_back({PupilRow::Class, static_cast<int>(i), ShownCp1251(classes[i].name)});
        // Added last and outside the filter, so the way to the name field stays open when nothing
        // matches. Narrowed and DecidePupilLines take a lone row to mean no match.
        rows.push_back({PupilRow::NotListed, 0, std::string(kNotListedClass.View())});
    } else if (pupilScreen.step == PupilChoosingName) {
        if (const RosterClass* chosen = ChosenClass())
            for (std::size_t i = 0; i < chosen->pupils.size(); ++i)
                if (Matches(chosen->pupils[i], prefix))
                    rows.push_back({PupilRow::Pupil, static_cast<int>(i), ShownCp1251(chosen->pupils[i])});
        rows.push_back({PupilRow::NotListed, 0, std::string(kNotListedPupil.View())});
    }
    return rows;
}

PupilLines DecidePupilLines() {
    PupilLines lines;
    // These conditions repeat those under which Back does something, so that the hint offers
    // Escape only where it works. A change in one belongs in the other.
    const bool mayGoBack = pupilScreen.mayCancel ||
                           (pupilScreen.step == PupilChoosingName && pupilScreen.rosters.classes.size() > 1) ||
                           (pupilScreen.step == PupilTypingName && pupilScreen.rosters.state == Rosters::Read);
    const std::string back = mayGoBack ? std::string(kHintBack.View()) : std::string();
    if (pupilScreen.step == PupilTypingName) {
        lines.title = kTitleTyped.View();
        lines.hint = std::string(kHintTyped.View()) + back;
        if (pupilScreen.typedRefused) lines.warning = kNameRefused.View();
        if (pupilScreen.rosters.state == Rosters::Unreadable)
            lines.note = std::string(kListsUnread.View()) + ShownCp1251(pupilScreen.rosters.problem) +
                         std::string(kTypeInstead.View());
        return lines;
    }
    if (pupilScreen.step == PupilChoosingClass) {
        lines.title = kTitleClass.View();
        lines.hint = std::string(kHintClass.View()) + back;
    } else {
        const RosterClass* chosen = ChosenClass();
        lines.title = std::string(kTitleClassOf.View()) + (chosen ? ShownCp1251(chosen->name) : std::string()) +
                      std::string(kTitleName.View());
        lines.hint = std::string(kHintName.View()) + back;
    }
    if (!pupilScreen.filter.Empty()) lines.search = std::string(kSearch.View()) + std::string(pupilScreen.filter.View());
    const int count = RowCount();
    // Only the row for the unlisted is left. This warning comes before the one for Enter without a
    // choice, because no letter typed so far leads to a row.
    if (!pupilScreen.filter.Empty() && count == 1)
        lines.warning = kNoMatch.View();
    else if (pupilScreen.nothingChosen)
        lines.warning = kChooseFirst.View();
    if (pupilScreen.firstShown > 0) lines.moreAbove = Count(kMoreAbove.View(), pupilScreen.firstShown);
    // If a page held 10 rows, a list of 25 turned to firstShown 3 would show 3 above and 25 - 3 -
    // 10 = 12 below. The row for the unlisted counts too.
    const int below = count - pupilScreen.firstShown - kPupilRowsShown;
    if (below > 0) lines.moreBelow = Count(kMoreBelow.View(), below);
    return lines;
}

void PupilKey(Key key) {
    if (pupilScreen.step == PupilTypingName)
        TypedKey(key);
    else
        ListKey(key);
}

HitTable PupilHitAreas() {
    HitTable table;
    if (pupilScreen.step == PupilTypingName) return table;
    const int count = RowCount();
    for (int shown = 0; shown < kPupilRowsShown; ++shown) {
        const int row = pupilScreen.firstShown + shown;
        if (row >= count) break;
        // The walk of the arrows to the row, which is on the screen, and Enter: with no row
        // selected, the first Down selects the first row shown.
        if (pupilScreen.selected < 0) {
            // The third row shown (shown is 2) takes three Downs: the first selects the top row
            // shown, the other two go on to it, and Enter picks it.
            table.push_back(HitArea::Repeated(PupilRowRect(shown), kKeyDown, shown + 1, kKeyEnter));
            continue;
        }
        // From selected row 7 a click on row 4 gives -3, that is three Ups and Enter. The selected
        // row itself needs no arrow. Both rows are in view, so the walk does not scroll the list.
        const int steps = row - pupilScreen.selected;
        table.push_back(HitArea::Repeated(PupilRowRect(shown), steps < 0 ? kKeyUp : kKeyDown, std::abs(steps), kKeyEnter));
    }
    // These areas exist under the same conditions as the «выше ещё» and «ниже ещё» lines, so a
    // click is taken only where its line is shown.
    if (pupilScreen.firstShown > 0) table.push_back(HitArea(kPupilMoreAbove, {kKeyPageUp}));
    if (count - pupilScreen.firstShown > kPupilRowsShown) table.push_back(HitArea(kPupilMoreBelow, {kKeyPageDown}));
    return table;
}
