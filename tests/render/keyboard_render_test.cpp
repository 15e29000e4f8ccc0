// The keys of a real X keyboard as the screens receive them: the program's own start-up, the
// server's layout set to US or Russian with setxkbmap, keys typed with xdotool into the
// program's window and freeglut's events pumped. The keys go to a recorder in place of the
// screens (keyInterceptor), so every code that would reach a screen is seen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "common/temp_folder.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "render/render_fixture.h"
#include "state/app_state.h"

namespace {

std::vector<int> received;

// Runs an X client on the test's display; true when it succeeded.
bool RunXClient(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The server's keyboard map as it was before the test, put back afterwards: the other tests
// on this server expect the layout they found.
class SavedKeymap {
public:
    SavedKeymap() : file_((folder_.Path() / "keymap.xkb").string()) {
        saved_ = RunXClient("xkbcomp -xkb \"$DISPLAY\" '" + file_ + "'");
    }
    ~SavedKeymap() {
        if (saved_) RunXClient("xkbcomp -w 0 '" + file_ + "' \"$DISPLAY\"");
    }
    bool Saved() const { return saved_; }

private:
    TempFolder folder_;
    std::string file_;
    bool saved_ = false;
};

class KeyboardRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(keymap_.Saved()) << "xkbcomp could not read the server's keyboard map";
        app.screen = ScreenMenu;
        keyInterceptor = [](Key key) { received.push_back(key.code); };
    }

    void TearDown() override { keyInterceptor = nullptr; }

    // Sets the server's layout and lets the program take in the new keyboard map. (Xvfb goes
    // back to its own map whenever its last client leaves; this process stays connected.)
    void UseLayout(const std::string& layout) {
        ASSERT_TRUE(RunXClient("setxkbmap " + layout)) << "setxkbmap " << layout;
        PumpEvents(200);
    }

    // Types the keys (xdotool names) and returns the codes the screen received for them;
    // waits until `expected` codes have come, or a second has passed after the last key. Only
    // keys of the layout in use: xdotool types any other keysym by binding it to a spare
    // keycode for a moment, and the binding is gone by the time the events are pumped.
    std::vector<int> Type(const std::vector<std::string>& keys, std::size_t expected) {
        received.clear();
        std::string command = "xdotool key --delay 30";
        for (const std::string& key : keys) command += " " + key;
        EXPECT_TRUE(RunXClient(command)) << command;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < deadline && received.size() < expected) PumpEvents(20);
        PumpEvents(100);  // anything that should not have come
        return received;
    }

private:
    SavedKeymap keymap_;
};

using Codes = std::vector<int>;

// With a US layout the keys give ASCII until the answer field switches the Russian layout on;
// then the letter keys give its Cyrillic letters while the arrows keep their codes.
TEST_F(KeyboardRenderTest, UsLayoutGivesAsciiThenTheRussianLayout) {
    UseLayout("us");
    EXPECT_EQ(Type({"q", "shift+q", "semicolon", "Up", "Return"}, 5), (Codes{'q', 'Q', ';', kKeyUp, kKeyEnter}));
    ActivateRussianLayout();
    EXPECT_EQ(Type({"q", "shift+q", "semicolon", "period", "slash", "e", "Up", "BackSpace"}, 8),
              (Codes{0xE9, 0xC9, 0xE6, 0xFE, '.', 0xF3, kKeyUp, kKeyBackspace}));
}

// The numeric keypad types its digits and the decimal separator whatever the layout: a point
// before the answer field asks for the Russian layout, the Russian comma after, never the «ю»
// that the main keyboard's point gives on the Russian keys of a Latin layout.
TEST_F(KeyboardRenderTest, TheKeypadTypesDigitsAndTheDecimalSeparatorOnEveryLayout) {
    const std::vector<std::string> keypad = {"KP_3", "KP_1", "KP_Decimal", "KP_1", "KP_8"};
    UseLayout("us");
    EXPECT_EQ(Type(keypad, 5), (Codes{'3', '1', '.', '1', '8'}));
    ActivateRussianLayout();
    EXPECT_EQ(Type(keypad, 5), (Codes{'3', '1', ',', '1', '8'}));
    EXPECT_EQ(Type({"period", "Caps_Lock", "KP_Decimal", "Caps_Lock"}, 2), (Codes{0xFE, ','}))
        << "the main keyboard's point is «ю»; the keypad's stays a comma under Caps Lock too";
    UseLayout("ru");
    EXPECT_EQ(Type(keypad, 5), (Codes{'3', '1', ',', '1', '8'}));
}

// Another Latin layout's characters above ASCII: one that Windows-1251 has keeps its code
// (the section sign, 167); one it lacks gives nothing, rather than the Cyrillic letter that
// its Latin-1 byte would be (a with diaeresis, 228, would read as "д").
TEST_F(KeyboardRenderTest, GermanLayoutGivesOnlyTheCharactersWindows1251Has) {
    UseLayout("de");
    EXPECT_EQ(Type({"section", "adiaeresis", "q", "adiaeresis"}, 2), (Codes{167, 'q'}));
}

// With a Russian system layout the Cyrillic keys give their Windows-1251 codes before the
// answer field has been opened, and the same codes after; the layout's own "." and "," are
// not translated a second time.
TEST_F(KeyboardRenderTest, RussianSystemLayoutGivesWindows1251Letters) {
    UseLayout("ru");
    const std::vector<std::string> keys = {"Cyrillic_shorti", "shift+Cyrillic_shorti", "Cyrillic_io",
                                           "Cyrillic_ya", "period", "comma", "7"};
    const Codes russian = {0xE9, 0xC9, 0xB8, 0xFF, '.', ',', '7'};
    EXPECT_EQ(Type(keys, russian.size()), russian);
    ActivateRussianLayout();
    EXPECT_EQ(Type(keys, russian.size()), russian);
}

}  // namespace
