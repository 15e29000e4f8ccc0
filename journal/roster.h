// The class lists a teacher keeps beside the journal: a folder «классы» in the journal folder,
// one text file a class, named after it («10А.txt»), a pupil a line. The pupil's screen offers
// them to choose from, the teacher's report counts against them who has not done the lessons'
// exercises yet. Read as Notepad, Excel or a word processor saves them: UTF-8 with its mark or
// without, UTF-16, or Windows-1251; CR LF, LF or CR; blank lines and the spaces around a name
// passed over, a number before it («1. », «12)») and the columns after it (a tab or «;») left
// out, a name given twice taken once. GL-free, for the program and the tools alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tried in this order, so that the folder is found on a share that tells case apart too; the
// folder is opened by its name, never looked for by listing the journal folder, which the
// pupils' accounts may not read.
inline constexpr std::string_view kRosterFolderNames[] = {"классы", "Классы", "КЛАССЫ"};
inline constexpr std::string_view kRosterExtension = ".txt";  // any case
// Past these a folder or a file is no class list of a school's: the rest is left out.
inline constexpr std::size_t kRosterClassesMost = 100;
inline constexpr std::size_t kRosterPupilsMost = 300;
inline constexpr std::size_t kRosterClassNameMost = 50;  // characters of a class's name

struct RosterClass {
    std::string name;                 // UTF-8: the file's name without ".txt", spaces trimmed
    std::vector<std::string> pupils;  // UTF-8, in alphabetical order (ё as е, any case), each once
};

// A line of a list that is no pupil's name, for the teacher.
struct RosterSkip {
    std::string file;  // the file's name
    int line = 0;      // from 1
    std::string text;  // the line as read (UTF-8)
};

struct Rosters {
    enum State {
        None,        // no folder «классы»: the pupils type their names and nothing is said
        Read,        // at least one class list with a pupil in it
        Unreadable,  // a folder «классы» that gives no list: `problem` says why
    };
    State state = None;
    std::vector<RosterClass> classes;  // by name, a class's number as a number: 9А before 10А
    std::string problem;               // Unreadable: why, in Russian (UTF-8), for the pupil's screen
    std::string folder;                // the folder read, UTF-8; empty when there is none
    std::vector<RosterSkip> skipped;   // lines that name no pupil
};

// The class lists of the journal folder.
Rosters ReadRosters(std::string_view journalFolder);

// The pupils of one list's bytes, as ReadRosters takes them; the lines that name none go to
// skipped under fileName.
std::vector<std::string> RosterPupils(std::string_view bytes, const std::string& fileName,
                                      std::vector<RosterSkip>& skipped);

// Whether a UTF-8 name begins with a letter (Latin or Cyrillic) and holds two at least, as a
// typed one must: no spreadsheet takes it for a formula («=», «+», «-», «@»), and a line of a
// number or a sign alone is no name.
bool IsPupilName(std::string_view utf8);

// The order of class names a teacher expects: the number at the front as a number (9А, 10А,
// 10Б, 11А), then the rest folded.
bool ClassNameBefore(std::string_view a, std::string_view b);
