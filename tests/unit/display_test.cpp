// The line a failed display is reported in: the program's own, naming the display GLUT tried.
#include <gtest/gtest.h>

#include "platform/display.h"

namespace {

struct DisplayCase {
    const char* glutMessage;
    const char* line;
};

TEST(DisplayFailureLine, NamesTheDisplayInEnglishAndRussian) {
    const DisplayCase cases[] = {
        {"failed to open display ''",
         "Vellomir needs a graphical display (X11): none at \"\". Программе Vellomir нужен "
         "графический экран (X11): по адресу \"\" его нет."},
        {"failed to open display ':4095'",
         "Vellomir needs a graphical display (X11): none at \":4095\". Программе Vellomir нужен "
         "графический экран (X11): по адресу \":4095\" его нет."},
        {"failed to open display 'host:0.1",
         "Vellomir needs a graphical display (X11): none at \"host:0.1\". Программе Vellomir нужен "
         "графический экран (X11): по адресу \"host:0.1\" его нет."},
        // Another fatal error of the window system keeps its words, with the program's name.
        {"Unable to create OpenGL 1.0 context", "Vellomir: Unable to create OpenGL 1.0 context"},
    };
    for (const DisplayCase& c : cases) {
        const std::string line = DisplayFailureLine(c.glutMessage);
        EXPECT_EQ(line, c.line) << c.glutMessage;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
