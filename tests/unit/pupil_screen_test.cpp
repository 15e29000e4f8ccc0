// The pupil's screen through its keys and clicks: the class and then the name chosen from the
// lists with the arrows, narrowed by the first letters, Enter pressed blindly naming nobody, the
// way back, the row for whoever the lists leave out, a class of 35 scrolled and clicked; the
// name field without lists, with the test's field's rules; and who sits down counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "common/cp1251_bytes.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "journal/journal.h"
#include "pupil/pupil_keys.h"
#include "pupil/pupil_layout.h"
#include "pupil/pupil_state.h"
#include "state/app_state.h"

namespace {

namespace fs = std::filesystem;

// Thirty-five pupils, as a class has them: «Ученик 01» .. «Ученик 35» sort as numbered.
std::string ClassOf35() {
    std::string list;
    for (int i = 1; i <= 35; ++i) list += "Ученик " + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\r\n";
    return list;
}

class PupilScreenTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        journal = JournalState{};
        journalSettings = JournalSettings{};
        journalSettings.folder = Utf8OfPath(folder.Path());
        journalSettings.className = "из настроек";
    }
    void TearDown() override {
        app = AppState{};
        journal = JournalState{};
        journalSettings = JournalSettings{};
        pupilScreen = PupilScreenState{};
    }

    void List(const std::string& name, const std::string& bytes) const {
        const fs::path file = folder.Path() / PathOfUtf8("классы/" + name);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void ThreeClasses() const {
        List("10А.txt", "Иванов Иван\nИванова Анна\nПетрова Мария\n");
        List("10Б.txt", "Андреев Андрей\n");
        List("9А.txt", "Смирнов Семён\n");
    }

    static void Keys(const std::vector<int>& keys) {
        for (int key : keys) PupilKey(key);
    }
    static void Type(std::string_view utf8) {
        for (char c : W(utf8)) PupilKey(static_cast<unsigned char>(c));
    }
    // A click: the keys of the area under the point, each to the screen as its key would go.
    static void Click(float x, float y) {
        for (int key : KeysAt(PupilHitAreas(), x, y)) PupilKey(key);
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> rows;
        for (const PupilRow& row : PupilRows()) rows.push_back(row.text);
        return rows;
    }

    TempFolder folder;
};

TEST_F(PupilScreenTest, TheClassThenTheNameAreChosen) {
    ThreeClasses();
    const std::string notListed = W("Меня нет в списке — ввести фамилию и имя");
    const struct {
        const char* what;
        std::vector<int> keys;  // after the screen opens
        const char* typed;      // then typed, then `after`
        std::vector<int> after;
        const char* pupil;      // named; empty: still on the screen
        const char* rosterClass;
    } cases[] = {
        {"Enter pressed blindly names nobody", {kKeyEnter, kKeyEnter}, "", {}, "", ""},
        {"Down selects the first class; then the first name", {kKeyDown, kKeyDown, kKeyEnter, kKeyDown, kKeyEnter}, "",
         {}, "Иванов Иван", "10А"},
        {"Up from none selects the last row shown", {kKeyUp, kKeyUp, kKeyEnter, kKeyDown, kKeyEnter}, "", {},
         "Андреев Андрей", "10Б"},
        {"first letters narrow the class and the name; Enter takes the first match", {}, "10", {kKeyEnter}, "", ""},
        {"... a whole name typed and Enter picks it", {kKeyDown, kKeyDown, kKeyEnter}, "иванова анна", {kKeyEnter},
         "Иванова Анна", "10А"},
        {"... «Иванов » with its space finds Иванов, not Иванова", {kKeyDown, kKeyDown, kKeyEnter}, "иванов ",
         {kKeyDown, kKeyEnter}, "", ""},
        {"letters that match nobody select nothing; Backspace widens again", {kKeyDown, kKeyDown, kKeyEnter}, "пж",
         {kKeyEnter, kKeyBackspace, kKeyEnter}, "Петрова Мария", "10А"},
        {"Escape from the names: back to the classes, the class selected", {kKeyDown, kKeyDown, kKeyEnter, kKeyEscape,
         kKeyDown, kKeyEnter, kKeyDown, kKeyEnter}, "", {}, "Андреев Андрей", "10Б"},
        {"a special key types nothing: the left arrow is no «d», F8 no Backspace",
         {kKeyDown, kKeyDown, kKeyEnter, kKeyLeft, kKeyF8}, "п", {kKeyF8, kKeyEnter}, "Петрова Мария", "10А"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        OpenPupilScreen(ScreenMenu, false);
        Keys(c.keys);
        Type(c.typed);
        Keys(c.after);
        EXPECT_EQ(journal.pupil, c.pupil);
        EXPECT_EQ(journal.rosterClass, c.rosterClass);
        EXPECT_EQ(app.screen, *c.pupil ? ScreenMenu : ScreenPupil);
    }
    // What the one with a space saw: Иванов Иван alone, then the row for whoever is not listed.
    TearDown();
    SetUp();
    OpenPupilScreen(ScreenMenu, false);
    Keys({kKeyDown, kKeyDown, kKeyEnter});
    Type("иванов ");
    EXPECT_EQ(Shown(), (std::vector<std::string>{W("Иванов Иван"), notListed}));
    EXPECT_EQ(pupilScreen.selected, 0);
}

// The first pupil of a run must be named; another asked for may be given up with Escape. The
// class of the pupil before stands selected, the name never.
TEST_F(PupilScreenTest, EscapeAtTheFirstStepGoesBackOnlyWhenAnotherPupilWasAskedFor) {
    ThreeClasses();
    OpenPupilScreen(ScreenMenu, false);
    Keys({kKeyEscape});
    EXPECT_EQ(app.screen, ScreenPupil) << "the first pupil of the run is named first";
    Keys({kKeyDown, kKeyDown, kKeyEnter, kKeyDown, kKeyDown, kKeyDown, kKeyEnter});
    ASSERT_EQ(journal.pupil, "Петрова Мария");
    const std::uint32_t serial = journal.pupilSerial;

    app.screen = ScreenLessons;
    OpenPupilScreen(ScreenLessons, true);
    EXPECT_EQ(PupilRows().at(static_cast<std::size_t>(pupilScreen.selected)).text, W("10А")) << "the class before";
    Keys({kKeyEnter});
    EXPECT_EQ(pupilScreen.selected, -1) << "no name selected";
    Keys({kKeyEscape, kKeyEscape});
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_EQ(journal.pupil, "Петрова Мария") << "given up: the pupil as before";
    EXPECT_EQ(journal.pupilSerial, serial);

    OpenPupilScreen(ScreenLessons, true);
    Keys({kKeyEnter});
    Type("петрова");
    Keys({kKeyEnter});
    EXPECT_EQ(journal.pupilSerial, serial) << "the same pupil again is no other pupil";
    OpenPupilScreen(ScreenLessons, true);
    Keys({kKeyEnter});
    Type("ив");
    Keys({kKeyEnter});
    EXPECT_EQ(journal.pupilSerial, serial + 1);
}

// Whoever the lists leave out types the name, under the class chosen, or settings.ini's class
// when no class of the lists is theirs; Escape from the field goes back to the list it left.
TEST_F(PupilScreenTest, WhoeverTheListsLeaveOutTypesTheName) {
    ThreeClasses();
    OpenPupilScreen(ScreenMenu, false);
    Keys({kKeyDown, kKeyDown, kKeyEnter, kKeyEnd, kKeyEnter});
    ASSERT_EQ(pupilScreen.step, PupilTypingName);
    Keys({kKeyEscape});
    EXPECT_EQ(pupilScreen.step, PupilChoosingName) << "back to the class's names";
    Keys({kKeyEnd, kKeyEnter});
    Type("Новенький Никита");
    Keys({kKeyEnter});
    EXPECT_EQ(journal.pupil, "Новенький Никита");
    EXPECT_EQ(RecordClass(), "10А");

    OpenPupilScreen(ScreenMenu, true);
    Keys({kKeyEnd, kKeyEnter});
    Type("Гость Гена");
    Keys({kKeyEnter});
    EXPECT_EQ(journal.pupil, "Гость Гена");
    EXPECT_EQ(RecordClass(), "из настроек") << "no class of the lists: settings.ini's";
}

// A class of 35 at fifteen rows a screen: the list turns with the selection, «ниже ещё» and
// «выше ещё» say how many more there are and turn it a page when clicked, and a click on a row
// shown names that pupil, with a selection or without one.
TEST_F(PupilScreenTest, AClassOf35ScrollsWithTheSelectionAndARowIsClicked) {
    List("10А.txt", ClassOf35());
    OpenPupilScreen(ScreenMenu, false);
    ASSERT_EQ(pupilScreen.step, PupilChoosingName) << "one list: its names at once";
    ASSERT_EQ(PupilRows().size(), 36u);
    EXPECT_EQ(DecidePupilLines().moreBelow, W("ниже ещё 21"));
    EXPECT_EQ(DecidePupilLines().moreAbove, "");
    for (int i = 0; i < 17; ++i) PupilKey(kKeyDown);
    EXPECT_EQ(pupilScreen.selected, 16);
    EXPECT_EQ(pupilScreen.firstShown, 2) << "the selection kept in view";
    EXPECT_EQ(DecidePupilLines().moreAbove, W("выше ещё 2"));

    const OverlayRect third = PupilRowRect(2);
    Click(third.left + 5.0f, third.top + 5.0f);
    EXPECT_EQ(journal.pupil, "Ученик 05") << "the third row shown, first shown 3rd";

    OpenPupilScreen(ScreenMenu, true);
    Click(kPupilMoreBelow.left + 5.0f, kPupilMoreBelow.top + 5.0f);
    EXPECT_EQ(pupilScreen.firstShown, 15) << "a page down, nothing selected";
    EXPECT_EQ(pupilScreen.selected, -1);
    Click(kPupilMoreBelow.left + 5.0f, kPupilMoreBelow.top + 5.0f);
    EXPECT_EQ(pupilScreen.firstShown, 21) << "no further than the last page";
    EXPECT_EQ(DecidePupilLines().moreBelow, "");
    const OverlayRect last = PupilRowRect(kPupilRowsShown - 1);
    EXPECT_EQ(KeysAt(PupilHitAreas(), last.left + 5.0f, last.top + 5.0f).size(),
              static_cast<std::size_t>(kPupilRowsShown + 1)) << "the longest walk a click makes, and Enter";
    Click(last.left + 5.0f, last.top + 5.0f);
    EXPECT_EQ(pupilScreen.step, PupilTypingName) << "the last row: whoever the list leaves out";
    EXPECT_EQ(journal.pupil, "Ученик 05") << "nobody named yet";
    EXPECT_TRUE(PupilHitAreas().empty()) << "the name field takes no click";
}

// Without lists, or with a folder «классы» that gives none (then saying why), the name field
// takes the name as the test's field took it.
TEST_F(PupilScreenTest, WithoutListsTheNameIsTypedAsItAlwaysWas) {
    OpenPupilScreen(ScreenMenu, false);
    ASSERT_EQ(pupilScreen.step, PupilTypingName);
    EXPECT_EQ(DecidePupilLines().note, "") << "no lists: nothing to say";
    Type("  Ив");
    PupilKey(kKeyLeft);  // a special key types nothing, though its number is the code of "d"
    PupilKey(kKeyF8);    // nor is F8 a Backspace here
    PupilKey('d');       // the letter typed on the keyboard is one
    PupilKey(kKeyBackspace);
    EXPECT_EQ(pupilScreen.typed.View(), W("  Ив"));
    Keys({kKeyEscape});
    EXPECT_EQ(app.screen, ScreenPupil) << "the first pupil of the run: no way round";
    for (int i = 0; i < 4; ++i) PupilKey(kKeyBackspace);
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"", false}, {"   ", false}, {"Я", false}, {"=Ив", false}, {"-Ан", false},
                 {"12 Ян", false}, {"Ян", true}, {"Jo", true}, {"Ёж Ё", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NameAccepted(W(c.typed)), c.accepted);
    }
    PupilKey(kKeyEnter);
    EXPECT_TRUE(pupilScreen.typedRefused) << "an empty name is refused";
    EXPECT_EQ(DecidePupilLines().warning, W("Введите фамилию и имя буквами, не меньше двух."));
    Type("Иванова Мария  ");
    EXPECT_FALSE(pupilScreen.typedRefused);
    PupilKey(kKeyEnter);
    EXPECT_EQ(app.screen, ScreenMenu);
    EXPECT_EQ(journal.pupil, "Иванова Мария") << "trimmed";
    EXPECT_EQ(RecordClass(), "из настроек");

    OpenPupilScreen(ScreenMenu, true);
    for (int i = 0; i < 20; ++i) PupilKey(kKeyBackspace);
    Type(std::string(kPupilNameLimit + 5, 'a'));
    EXPECT_EQ(pupilScreen.typed.length, kPupilNameLimit) << "no more than the field shows";

    List("10А.doc", "Иванов Иван\n");
    OpenPupilScreen(ScreenMenu, true);
    EXPECT_EQ(pupilScreen.step, PupilTypingName);
    EXPECT_EQ(DecidePupilLines().note,
              W("Списки классов не прочитаны: в папке «классы» нет списков (файлов .txt). Введите фамилию и имя."));
}

// The name offered again stands selected: Enter takes it (the same pupil), the first character
// typed replaces it, Backspace removes it whole; a special key changes nothing.
TEST_F(PupilScreenTest, TheNameOfferedAgainIsSelectedAndTheFirstLetterReplacesIt) {
    const std::string before = W("Иванова Мария");
    const struct {
        const char* what;
        std::vector<int> keys;
        std::string name;
        bool selected;
    } cases[] = {
        {"nothing pressed", {}, before, true},
        {"a letter", {0xCF}, W("П"), false},
        {"two letters", {0xCF, 0xE5}, W("Пе"), false},
        {"Backspace", {kKeyBackspace}, "", false},
        {"Backspace, then a letter", {kKeyBackspace, 'A'}, "A", false},
        {"the left arrow", {kKeyLeft}, before, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NamePupil("Иванова Мария", "");
        OpenPupilScreen(ScreenMenu, true);
        Keys(c.keys);
        EXPECT_EQ(pupilScreen.typed.View(), c.name);
        EXPECT_EQ(pupilScreen.typedSelected, c.selected);
    }
    NamePupil("Иванова Мария", "");
    const std::uint32_t serial = journal.pupilSerial;
    OpenPupilScreen(ScreenMenu, true);
    PupilKey(kKeyEnter);
    EXPECT_EQ(app.screen, ScreenMenu) << "Enter takes the name offered";
    EXPECT_EQ(journal.pupilSerial, serial);
}

// «Сменить ученика»: its key F3, offered with the journal on and a pupil named, on the menu and
// the lesson screen only; it opens the screen that goes back where it came from.
TEST_F(PupilScreenTest, AnotherPupilIsAskedForWhereTheKeyIsOffered) {
    const struct {
        bool journalOn;
        bool named;
        Screen screen;
        bool offered;
    } cases[] = {
        {true, true, ScreenMenu, true},    {true, true, ScreenLessons, true}, {true, true, ScreenTest, false},
        {true, true, ScreenViewer, false}, {true, false, ScreenMenu, false},  {false, false, ScreenMenu, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.journalOn << c.named << static_cast<int>(c.screen));
        TearDown();
        SetUp();
        if (!c.journalOn) journalSettings.folder.clear();
        if (c.named) NamePupil("Иванова Мария", "");
        app.screen = c.screen;
        EXPECT_EQ(PupilChangeOffered(), c.offered);
        EXPECT_EQ(ChangePupilKey(kKeyF3), c.offered);
        EXPECT_EQ(app.screen, c.offered ? ScreenPupil : c.screen);
        if (c.offered) {
            EXPECT_EQ(pupilScreen.returnTo, c.screen);
        }
        EXPECT_FALSE(ChangePupilKey(kKeyF4));
    }
    TearDown();
    SetUp();
    LeaveIntro();
    EXPECT_EQ(app.screen, ScreenPupil) << "the journal on: who sits down, before the menu";
    journalSettings.folder.clear();
    LeaveIntro();
    EXPECT_EQ(app.screen, ScreenMenu) << "off: the menu, as ever";
}

}  // namespace
