// The event stream of a soak run: noise and the steps of intents, chosen from the state the
// program is in, so that a step that the noise spoiled is simply taken again from there.
#include "soak/soak_drive.h"

#include <array>
#include <optional>

#include "lessons/lesson_pages.h"
#include "lessons/lesson_state.h"
#include "lessons/lesson_table.h"
#include "platform/cp1251.h"
#include "platform/keys.h"
#include "state/app_state.h"

namespace {

// Makes the run's next event by drawing from one seeded generator: NextEvent first decides between
// frames, idle calls, timers, pumps, noise and a step of the current intent. The step functions
// keep no script but read app and lesson each time and return one event. They lean on one another,
// from lesson to list to menu item to menu, where an empty optional means the goal is reached.
// Because all draws share one generator, adding, dropping or reordering a draw changes the whole
// stream that a seed replays.
constexpr int kKeyCyrillicSmallShortI = 233;
// Й in code page 1251, which shares a key with Q on a Russian keyboard, so both its cases are
// drawn together with q and Q.
constexpr int kKeyCyrillicCapitalShortI = 201;

// The special-key callback's numbers: F1..F12, arrows, Page Up .. Insert, and freeglut's extra ones.
constexpr std::array<int, 32> kSpecialNumbers{
    SpecialF1,        SpecialF2,         SpecialF3,      SpecialF4,       SpecialF5,        SpecialF6,
    SpecialF7,        SpecialF8,         SpecialF9,      SpecialF10,      SpecialF11,       SpecialF12,
    SpecialLeft,      SpecialUp,         SpecialRight,   SpecialDown,     SpecialPageUp,    SpecialPageDown,
    SpecialHome,      SpecialEnd,        SpecialInsert,  SpecialNumLock,  SpecialBegin,     SpecialDelete,
    SpecialShiftLeft, SpecialShiftRight, SpecialCtrlLeft, SpecialCtrlRight, SpecialAltLeft, SpecialAltRight,
    SpecialSuperLeft, SpecialSuperRight};

struct FigureLesson {
    int section, lessonIndex;
};
// The lessons ViewerStep may aim at. Lessons 1 and 2 of section 1 are not among them, so
// ChooseIntent must pick from here and not from the whole range.
constexpr std::array<FigureLesson, 6> kFigureLessons{{{1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2}, {2, 3}}};

Event Key(int code) { return {EventKind::Character, code}; }
Event Special(int number) { return {EventKind::Special, number}; }
Event Idle() { return {EventKind::Idle}; }

// A character byte weighted towards the keys the screens use.
int NoiseCharacter(Random& random) {
    // Cases 0 to 6 weigh one in ten each; the default takes the other three in ten with any byte.
    switch (random.Below(10)) {
    case 0: return kKeyEnter;
    case 1: return kKeyEscape;
    case 2: return random.Chance(50) ? kKeySpace : kKeyBackspace;
    case 3: {
        constexpr std::array<int, 4> q{'q', 'Q', kKeyCyrillicSmallShortI, kKeyCyrillicCapitalShortI};
        return q[random.Below(4)];
    }
    case 4: return random.Between('0', '9');
    case 5: return random.Between(0xC0, 0xFF);  // Russian letters
    case 6: return random.Between('a', 'z');    // d, e, f, g act as the arrows
    default: return random.Below(256);
    }
}

// Four draws in five fall in the window, both edges included. The rest spread up to four sizes
// beyond either side: for 1024, from -4096 to 5120.
int FarCoordinate(Random& random, int size) {
    if (random.Chance(80)) return random.Between(0, size);
    return random.Between(-4 * size, 5 * size);
}

Event Noise(Random& random) {
    switch (random.Below(10)) {
    case 0:
    case 1:
    case 2:
    case 3: return Key(NoiseCharacter(random));
    case 4:
    // One special key in ten is any number from 0 to 255, so the callback also meets numbers it
    // has no key for.
    case 5: return Special(random.Chance(90) ? kSpecialNumbers[random.Below(kSpecialNumbers.size())] : random.Below(256));
    case 6:
    case 7:
        // A braced list is evaluated left to right, so these draws come in the same order with
        // every compiler; the arguments of an ordinary call would not promise that.
        return {EventKind::Mouse, random.Below(7), random.Chance(50) ? kButtonDown : kButtonUp,
                FarCoordinate(random, 1024), FarCoordinate(random, 768)};
    default: return {EventKind::Motion, 0, 0, FarCoordinate(random, 1024), FarCoordinate(random, 768)};
    }
}

bool MenuRolling() {
    // A step other than zero counts as rolling even with both flags clear: the ring is then
    // between two panels.
    return app.menuRollingUp || app.menuRollingDown || app.menuRollStep != 0.0f;
}

// Steps towards the main menu; nothing once it is shown at rest.
std::optional<Event> TowardMenu(Random& random) {
    switch (app.screen) {
    case ScreenIntro:
        // A pupil watches the card fade in for a while before the first key.
        return random.Chance(25) ? Key(random.Below(256)) : Event{EventKind::Frame};
    case ScreenMenu:
        if (app.aboutVisible) return Key(kKeySpace);
        if (MenuRolling()) return Idle();
        return std::nullopt;
    case ScreenLessons:
        // The answer field takes Escape as a character: Enter closes it first.
        if (lesson.exerciseTyping) return Key(kKeyEnter);
        // One Escape a step; the next call reads the screen again and goes on from wherever this
        // one led.
        return Key(kKeyEscape);
    default: return Key(kKeyEscape);
    }
}

// Steps towards the menu with the ring at an item.
std::optional<Event> TowardMenuItem(Random& random, int item) {
    // menuItem is compared only with the ring at rest. From item 1 to item 3 this gives a Down,
    // idle calls while the ring rolls, then another Down.
    if (app.screen != ScreenMenu || app.aboutVisible || MenuRolling()) return TowardMenu(random);
    if (app.menuItem < item) return Special(SpecialDown);
    if (app.menuItem > item) return Special(SpecialUp);
    return std::nullopt;
}

// Steps towards the list of a section's lessons.
std::optional<Event> TowardList(Random& random, int section) {
    if (app.screen == ScreenLessons && !app.lessonOpen && app.section == section) return std::nullopt;
    // From a lesson of the right section the list is one level back, so the way through the menu
    // is spared.
    if (app.screen == ScreenLessons && app.lessonOpen && app.section == section)
        return lesson.exerciseTyping ? Key(kKeyEnter) : Key(kKeyEscape);
    // Everything else, the other section's list included, goes by the menu, where a section's
    // number is also its item's number.
    if (auto step = TowardMenuItem(random, section)) return step;
    return Key(kKeyEnter);
}

// Steps towards an open lesson.
std::optional<Event> TowardLesson(Random& random, int section, int lessonIndex) {
    if (app.screen == ScreenLessons && app.lessonOpen && app.section == section && app.lessonIndex == lessonIndex)
        return std::nullopt;
    // With another lesson of the section open, this closes it first, so the arrows below are
    // pressed only in the list.
    if (auto step = TowardList(random, section)) return step;
    // The direction is random, so the selection may wander away from the goal before it gets
    // there, at the cost of the intent's budget.
    if (app.lessonIndex != lessonIndex) return Special(random.Chance(50) ? SpecialUp : SpecialDown);
    return Key(kKeyEnter);
}

// An answer to type: the right one (sometimes in capitals), a wrong one, one far longer than
// the field, or one corrected with Backspace.
std::string PlanAnswer(Random& random) {
    // front() needs at least one expected answer, so plan only on an exercise page; ExerciseStep
    // tests that before it calls.
    const ExpectedAnswerText expected = ExpectedAnswers(lesson.lessonLines[kPageLineCount].View()).front();
    std::string answer;
    switch (random.Below(6)) {
    case 0:
    case 1: answer = expected.View(); break;
    case 2:
        for (char c : expected.View()) {
            const auto byte = static_cast<unsigned char>(c);
            // In code page 1251 the small letters 0xE0..0xFF lie 0x20 above their capitals: 0xE9
            // becomes 0xC9. Lower bytes, digits among them, stay as they are.
            answer += static_cast<char>(byte >= 0xE0 ? byte - 0x20 : byte);
        }
        break;
    case 3:
        // The noise can hold an Enter that closes the field midway; ExerciseStep then drops the
        // rest and plans afresh.
        for (int i = random.Between(300, 600); i > 0; --i) answer += static_cast<char>(NoiseCharacter(random));
        break;
    case 4:
        answer = expected.View();
        answer += "12";
        answer += "\b\b";
        break;
    default:
        for (int i = random.Between(1, 8); i > 0; --i) answer += static_cast<char>(random.Between(0xE0, 0xFF));
        break;
    }
    return answer;
}

std::optional<Event> ExerciseStep(Drive& drive) {
    if (auto step = TowardLesson(drive.random, drive.section, drive.lessonIndex)) return step;
    // A page is done when it has no exercise, when its answer was right or when the attempts are
    // used up. Until then a wrong answer leads back to the field for another try.
    if (!IsExercisePage() || lesson.exerciseVerdict == VerdictRight || lesson.exerciseFailures >= kExerciseAttempts) {
        if (lesson.lessonPage == lesson.lessonPageCount) return std::nullopt;
        return Special(SpecialRight);
    }
    if (!lesson.exerciseTyping) {
        // A closed field makes any unfinished plan stale, for example after noise pressed Enter.
        drive.typingPlanned = false;
        return Key(kKeyEnter);
    }
    // The flag tells "nothing planned yet" from "all typed", since typing is empty in both cases.
    if (!drive.typingPlanned) {
        drive.typing = PlanAnswer(drive.random);
        drive.typingPlanned = true;
    }
    // The whole answer is typed, so Enter hands it in, and the next opening of the field plans
    // another.
    if (drive.typing.empty()) {
        drive.typingPlanned = false;
        return Key(kKeyEnter);
    }
    // Through unsigned char a Russian letter gives 224..255; a signed char would give a negative
    // code.
    const auto c = static_cast<unsigned char>(drive.typing.front());
    drive.typing.erase(0, 1);
    return Key(c);
}

std::optional<Event> ViewerStep(Drive& drive) {
    Random& random = drive.random;
    if (app.screen != ScreenViewer) {
        if (auto step = TowardLesson(random, drive.section, drive.lessonIndex)) return step;
        return Key(kKeySpace);
    }
    // During a drag about one step in nine is a release or an Escape; the others move the pointer,
    // often far outside the window.
    if (app.viewerMouseCaptured) {
        if (random.Chance(8)) return Event{EventKind::Mouse, kButtonLeft, kButtonUp, random.Below(1024), random.Below(768)};
        if (random.Chance(3)) return Key(kKeyEscape);  // Escape in the middle of a drag
        return Event{EventKind::Motion, 0, 0, FarCoordinate(random, 1024), FarCoordinate(random, 768)};
    }
    switch (random.Below(10)) {
    case 0:
    case 1: return Event{EventKind::Mouse, kButtonLeft, kButtonDown, random.Below(1024), random.Below(768)};
    case 2: return Special(SpecialLeft);
    case 3: return Special(SpecialRight);
    case 4: return Key(kKeyEnter);
    // The cutting plane, by its keys and the wheel, and the regular polyhedra's keys.
    case 5: return Special(random.Chance(50) ? SpecialPageUp : SpecialPageDown);
    case 6:
        // The wheel arrives as button presses, and one in five comes as a release.
        return Event{EventKind::Mouse, random.Chance(50) ? kButtonWheelUp : kButtonWheelDown,
                     random.Chance(80) ? kButtonDown : kButtonUp, random.Below(1024), random.Below(768)};
    // Digits 0 and 6 lie just outside the five polyhedra, so the keys' limits are tried too.
    case 7: return Key(random.Between('0', '6'));
    default: return Event{EventKind::Mouse, random.Below(7), random.Chance(50) ? kButtonDown : kButtonUp, 0, 0};
    }
}

std::optional<Event> TestStep(Drive& drive) {
    Random& random = drive.random;
    if (app.screen != ScreenTest) {
        // The test is started from the section's list by any of the four letters of the Q key.
        if (auto step = TowardList(random, drive.section)) return step;
        constexpr std::array<int, 4> q{'q', 'Q', kKeyCyrillicSmallShortI, kKeyCyrillicCapitalShortI};
        return Key(q[random.Below(4)]);
    }
    if (app.testFinished) return Key(random.Chance(80) ? kKeyEscape : kKeyEnter);
    switch (random.Below(10)) {
    case 0:
    case 1: return Special(SpecialUp);
    case 2:
    case 3: return Special(SpecialDown);
    // Escape comes in about one step of a hundred, so that many tests still reach their results.
    case 4: return random.Chance(10) ? Key(kKeyEscape) : Key(kKeySpace);
    default: return Key(kKeyEnter);
    }
}

// The two ways out: Escape on the menu (lessonIndex 1 chooses it), or Enter on item 4.
std::optional<Event> LeaveStep(Drive& drive) {
    // lessonIndex is borrowed here as the choice of the way out; ChooseIntent sets it to 1 or 2
    // for this intent.
    if (drive.lessonIndex == 1) {
        if (auto step = TowardMenu(drive.random)) return step;
        return Key(kKeyEscape);
    }
    if (auto step = TowardMenuItem(drive.random, 4)) return step;
    return Key(kKeyEnter);
}

std::optional<Event> OverlayStep(Drive& drive) {
    Random& random = drive.random;
    if (random.Chance(30)) return Special(SpecialF1);
    if (auto step = TowardMenuItem(random, 3)) return step;
    // This step never reports an end, so the intent lasts until its budget runs out or an exit is
    // caught.
    return Key(random.Chance(70) ? kKeyEnter : random.Below(256));
}

std::optional<Event> BrowseStep(Drive& drive) {
    if (auto step = TowardLesson(drive.random, drive.section, drive.lessonIndex)) return step;
    // Right stands twice and comes half the time, so the pages move forward on the whole.
    constexpr std::array<int, 4> keys{SpecialLeft, SpecialRight, SpecialRight, SpecialUp};
    return Special(keys[drive.random.Below(keys.size())]);
}

void ChooseIntent(Drive& drive) {
    Random& random = drive.random;
    // Repeats are weights: Exercise, Viewer and Test have two chances in ten each, the others one.
    constexpr std::array<Intent, 10> kChoices{Intent::Exercise, Intent::Exercise, Intent::Viewer, Intent::Viewer,
                                              Intent::Test,     Intent::Test,     Intent::Browse, Intent::Leave,
                                              Intent::Overlays, Intent::Wander};
    drive.intent = kChoices[random.Below(kChoices.size())];
    // Only intent steps are counted, about 62 of 100 events, so a budget of 60 lasts for roughly
    // 97 events.
    drive.budget = random.Between(60, 400);
    drive.section = random.Between(1, 2);
    // These limits repeat the sections' lesson counts, 5 and 3, and must change with them, or some
    // lessons are never reached or never found.
    drive.lessonIndex = random.Between(1, drive.section == 1 ? 5 : 3);
    if (drive.intent == Intent::Viewer) {
        const FigureLesson figure = kFigureLessons[random.Below(kFigureLessons.size())];
        drive.section = figure.section;
        drive.lessonIndex = figure.lessonIndex;
    }
    if (drive.intent == Intent::Leave) drive.lessonIndex = random.Between(1, 2);
    // Without this, characters left from an interrupted exercise could be typed into another one.
    drive.typing.clear();
    drive.typingPlanned = false;
}

std::optional<Event> IntentStep(Drive& drive) {
    switch (drive.intent) {
    case Intent::Wander: return Noise(drive.random);
    case Intent::Exercise: return ExerciseStep(drive);
    case Intent::Viewer: return ViewerStep(drive);
    case Intent::Test: return TestStep(drive);
    case Intent::Leave: return LeaveStep(drive);
    case Intent::Overlays: return OverlayStep(drive);
    case Intent::Browse: return BrowseStep(drive);
    }
    return std::nullopt;
}

}  // namespace

std::uint64_t Random::Next() {
    // splitmix64: the same stream from a seed on every machine and library.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    // Unsigned arithmetic wraps at 64 bits by definition, which the mixing relies on.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Event NextEvent(Drive& drive) {
    Random& random = drive.random;
    // One roll shares out 100 parts: 10 frames, 12 idle calls, 3 timers, 1 pump, 12 noise, and 62
    // for the intent.
    const int roll = random.Below(100);
    if (roll < 10) return {EventKind::Frame};
    if (roll < 22) return Idle();
    if (roll < 25) return {EventKind::Timer};
    if (roll < 26) return {EventKind::Pump};
    if (roll < 38) return Noise(random);
    // The budget starts at zero, so the first intent step of a run chooses an intent.
    if (drive.budget <= 0) ChooseIntent(drive);
    --drive.budget;
    if (std::optional<Event> step = IntentStep(drive)) return *step;
    // The next intent step will choose anew; an idle call fills this turn, so every call yields
    // exactly one event.
    drive.budget = 0;  // the intent is done
    return Idle();
}

const char* IntentName(Intent intent) {
    switch (intent) {
    case Intent::Wander: return "wander";
    case Intent::Exercise: return "exercise";
    case Intent::Viewer: return "viewer";
    case Intent::Test: return "test";
    case Intent::Leave: return "leave";
    case Intent::Overlays: return "overlays";
    case Intent::Browse: return "browse";
    }
    return "?";
}
