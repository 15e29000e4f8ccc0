// The journal's file on this system: a new file gets the mark and the header once, later
// records only their line; each fault of the folder is told apart; a link in the file's place
// is not followed; and appends from many writers at once stay whole lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/temp_folder.h"
#include "platform/journal_file.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

constexpr std::string_view kHeader = "h1;h2\r\n";

TEST(JournalFile, ANewFileGetsTheMarkAndTheHeaderOnce) {
    TempFolder folder;
    const std::string path = folder.Path().string();
    EXPECT_EQ(AppendJournal(path, "pc.csv", kHeader, "a;1\r\n"), JournalWritten);
    EXPECT_EQ(AppendJournal(path, "pc.csv", kHeader, "b;2\r\n"), JournalWritten);
    EXPECT_EQ(Contents(folder.Path() / "pc.csv"), "\xEF\xBB\xBFh1;h2\r\na;1\r\nb;2\r\n");
    // An empty file (made by hand, or cut back) is new.
    folder.Write("empty.csv", "");
    EXPECT_EQ(AppendJournal(path + "/", "empty.csv", kHeader, "c;3\r\n"), JournalWritten) << "a trailing separator";
    EXPECT_EQ(Contents(folder.Path() / "empty.csv"), "\xEF\xBB\xBFh1;h2\r\nc;3\r\n");
}

TEST(JournalFile, FaultsOfTheFolderAreToldApart) {
    TempFolder folder;
    folder.Write("plain.txt", "not a folder");
    std::filesystem::create_directories(folder.Path() / "journal" / "pc.csv");
    const struct {
        const char* what;
        std::filesystem::path folder;
        JournalFault fault;
    } cases[] = {
        {"missing", folder.Path() / "absent", JournalFolderMissing},
        {"missing on the way", folder.Path() / "absent" / "deeper", JournalFolderMissing},
        {"a file, not a folder", folder.Path() / "plain.txt", JournalNotFolder},
        {"the journal file is a folder", folder.Path() / "journal", JournalNotRegular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AppendJournal(c.folder.string(), "pc.csv", kHeader, "x\r\n"), c.fault);
        EXPECT_FALSE(std::filesystem::is_regular_file(folder.Path() / "absent" / "pc.csv"));
    }
    for (JournalFault fault : {JournalFolderMissing, JournalNotFolder, JournalNoAccess, JournalDiskFull,
                               JournalShareGone, JournalNotRegular, JournalWriteError})
        EXPECT_FALSE(JournalFaultCause(fault).empty());
}

#ifndef _WIN32
// A link in the journal file's place could lead the write out of the folder: it is refused and
// the file it points to is untouched.
TEST(JournalFile, ALinkInTheFilesPlaceIsNotFollowed) {
    TempFolder folder;
    const std::filesystem::path outside = folder.Write("outside.txt", "keep");
    std::filesystem::create_directories(folder.Path() / "journal");
    std::filesystem::create_symlink(outside, folder.Path() / "journal" / "pc.csv");
    EXPECT_EQ(AppendJournal((folder.Path() / "journal").string(), "pc.csv", kHeader, "x\r\n"), JournalNotRegular);
    EXPECT_EQ(Contents(outside), "keep");
}
#endif

// Writers at once (the instances of the program on one machine, each with its own opening of
// the file): every line whole, the header once at the top.
TEST(JournalFile, WritersAtOnceLeaveWholeLines) {
    TempFolder folder;
    const std::string path = folder.Path().string();
    constexpr int kWriters = 8;
    constexpr int kRecords = 40;
    const std::string body(300, 'x');  // a record of the size of a real one
    std::vector<std::thread> writers;
    std::vector<int> faults(kWriters);
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int r = 0; r < kRecords; ++r)
                if (AppendJournal(path, "pc.csv", kHeader, std::to_string(w) + ";" + body + "\r\n") != JournalWritten)
                    ++faults[static_cast<std::size_t>(w)];
        });
    for (std::thread& writer : writers) writer.join();
    for (int f : faults) EXPECT_EQ(f, 0);
    const std::string bytes = Contents(folder.Path() / "pc.csv");
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBFh1;h2\r\n", 0), 0u);
    std::istringstream lines(bytes.substr(3 + kHeader.size()));
    std::string line;
    std::vector<int> perWriter(kWriters);
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        ASSERT_EQ(line.size(), 2 + body.size() + 1) << "line " << count << " whole";
        ASSERT_EQ(line.substr(1), ";" + body + "\r");
        ++perWriter[static_cast<std::size_t>(line[0] - '0')];
    }
    EXPECT_EQ(count, kWriters * kRecords);
    for (int n : perWriter) EXPECT_EQ(n, kRecords);
}

}  // namespace
