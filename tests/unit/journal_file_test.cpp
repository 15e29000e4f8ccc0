// The journal's file on this system: a new file gets the mark and the header once, later
// records only their line, on a line of their own whatever the file ended with; each fault of
// the folder is told apart; a link or a FIFO in the file's place is not opened; a write or a
// flush that fails is taken back, but never on a file the writer could not lock; a record the
// file holds is not written again; and appends from many writers at once stay whole lines.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/temp_folder.h"
#include "platform/journal_file.h"
#include "state/fault_words.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

constexpr std::string_view kHeader = "h1;h2\r\n";
constexpr std::string_view kStart = "\xEF\xBB\xBFh1;h2\r\n";

// The system's codes of the faults the writer is made to meet.
#ifdef _WIN32
constexpr int kDiskFull = ERROR_DISK_FULL;
constexpr int kShareGone = ERROR_NETNAME_DELETED;
#else
constexpr int kDiskFull = ENOSPC;
constexpr int kShareGone = EIO;
#endif

// Each test plants its own faults and leaves none behind.
class JournalWriter : public testing::Test {
protected:
    void TearDown() override { journalTrial = JournalTrial{}; }
    std::string Path() const { return folder.Path().string(); }
    std::string File() const { return Contents(folder.Path() / "pc.csv"); }
    TempFolder folder;
};

// An editor or a crash leaves the file without its last line end: the next record starts a line
// of its own, readable or not; a file that ends whole gets nothing between.
TEST_F(JournalWriter, ARecordNeverGluesOntoALineWithoutItsEnd) {
    const struct {
        const char* what;
        std::string before;
        bool readable;
        std::string after;
    } cases[] = {
        {"cut short, readable", std::string(kStart) + "a;1", true, std::string(kStart) + "a;1\r\nb;2\r\n"},
        {"whole, readable", std::string(kStart) + "a;1\r\n", true, std::string(kStart) + "a;1\r\nb;2\r\n"},
        {"an LF alone ends a line too", std::string(kStart) + "a;1\n", true, std::string(kStart) + "a;1\nb;2\r\n"},
        // Unread, the end is not known: an empty line at worst, which every reader passes over.
        {"cut short, append only", std::string(kStart) + "a;1", false, std::string(kStart) + "a;1\r\nb;2\r\n"},
        {"whole, append only", std::string(kStart) + "a;1\r\n", false, std::string(kStart) + "a;1\r\n\r\nb;2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("pc.csv", c.before);
        journalTrial.readRefused = !c.readable;
        EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, "b;2\r\n"), JournalWritten);
        EXPECT_EQ(File(), c.after);
    }
}

// A write or a flush that fails (the disk full, the share gone) is taken back whole: the file as
// it was, and the retry once the fault is gone puts down one whole line.
TEST_F(JournalWriter, AFailedWriteOrFlushIsTakenBackAndTheRetryIsWhole) {
    const struct {
        const char* what;
        long long writeBytes;
        int writeError;
        int flushError;
        JournalFault fault;
    } cases[] = {
        {"the disk full after ten bytes", 10, kDiskFull, 0, JournalDiskFull},
        {"the disk full at once", 0, kDiskFull, 0, JournalDiskFull},
        {"the share gone at the flush", -1, 0, kShareGone, JournalShareGone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("pc.csv", std::string(kStart) + "a;1\r\n");
        journalTrial.writeBytes = c.writeBytes;
        journalTrial.writeError = c.writeError;
        journalTrial.flushError = c.flushError;
        EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, "b;2\r\n"), c.fault);
        EXPECT_EQ(File(), std::string(kStart) + "a;1\r\n") << "the file at its old size";
        journalTrial = JournalTrial{};
        EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, "b;2\r\n"), JournalWritten);
        EXPECT_EQ(File(), std::string(kStart) + "a;1\r\nb;2\r\n");
    }
    // A new file's mark and header go with the failed record, and come back with the retry.
    journalTrial.flushError = kShareGone;
    EXPECT_EQ(AppendJournal(Path(), "new.csv", kHeader, "c;3\r\n"), JournalShareGone);
    EXPECT_EQ(Contents(folder.Path() / "new.csv"), "");
    journalTrial = JournalTrial{};
    EXPECT_EQ(AppendJournal(Path(), "new.csv", kHeader, "c;3\r\n"), JournalWritten);
    EXPECT_EQ(Contents(folder.Path() / "new.csv"), std::string(kStart) + "c;3\r\n");
}

// On a share that takes no lock, another machine's line may stand after the one that failed:
// nothing is cut, and the retry begins a line of its own after the fragment.
TEST_F(JournalWriter, AFileThatCouldNotBeLockedIsNeverCut) {
    folder.Write("pc.csv", std::string(kStart) + "a;1\r\n");
    journalTrial.lockRefused = true;
    journalTrial.writeBytes = 3;
    journalTrial.writeError = kDiskFull;
    EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, "b;2;long\r\n"), JournalDiskFull);
    EXPECT_EQ(File(), std::string(kStart) + "a;1\r\nb;2") << "the fragment stays";
    journalTrial.writeBytes = -1;
    EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, "b;2;long\r\n"), JournalWritten);
    EXPECT_EQ(File(), std::string(kStart) + "a;1\r\nb;2\r\nb;2;long\r\n");
}

// Records with ids: one the file holds already (its delivery was cut off after the write) is
// left out, in the order given; one not yet there is written. Unreadable, every one is written.
TEST_F(JournalWriter, ARecordTheFileHoldsIsNotWrittenAgain) {
    folder.Write("pc.csv", std::string(kStart) + "x;0a1b2c3d-000000000001\r\n");
    const std::vector<JournalEntry> entries = {{"x;0a1b2c3d-000000000001\r\n", "0a1b2c3d-000000000001"},
                                               {"y;0a1b2c3d-000000000002\r\n", "0a1b2c3d-000000000002"},
                                               {"z;no id\r\n", ""}};
    EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, entries), JournalWritten);
    EXPECT_EQ(File(), std::string(kStart) + "x;0a1b2c3d-000000000001\r\ny;0a1b2c3d-000000000002\r\nz;no id\r\n");
    EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, {entries[0], entries[1]}), JournalWritten);
    EXPECT_EQ(File(), std::string(kStart) + "x;0a1b2c3d-000000000001\r\ny;0a1b2c3d-000000000002\r\nz;no id\r\n")
        << "both held: nothing written";
    // An id across the writer's blocks of reading is found too.
    folder.Write("big.csv", std::string(kStart) + std::string(64 * 1024 - 20, 'p') + "0a1b2c3d-000000000009\r\n");
    EXPECT_EQ(AppendJournal(Path(), "big.csv", kHeader, {{"q\r\n", "0a1b2c3d-000000000009"}}), JournalWritten);
    EXPECT_FALSE(Contents(folder.Path() / "big.csv").ends_with("q\r\n"));
}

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
// the file it points to is untouched. A FIFO there is named as no file, at once, without a
// reader, and with one (which would wait for ever for the line).
TEST(JournalFile, ALinkOrAFifoInTheFilesPlaceIsNotOpened) {
    TempFolder folder;
    const std::filesystem::path outside = folder.Write("outside.txt", "keep");
    std::filesystem::create_directories(folder.Path() / "journal");
    std::filesystem::create_symlink(outside, folder.Path() / "journal" / "pc.csv");
    EXPECT_EQ(AppendJournal((folder.Path() / "journal").string(), "pc.csv", kHeader, "x\r\n"), JournalNotRegular);
    EXPECT_EQ(Contents(outside), "keep");
    const std::string fifo = (folder.Path() / "journal" / "fifo.csv").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(AppendJournal((folder.Path() / "journal").string(), "fifo.csv", kHeader, "x\r\n"), JournalNotRegular)
        << "without a reader";
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(AppendJournal((folder.Path() / "journal").string(), "fifo.csv", kHeader, "x\r\n"), JournalNotRegular)
        << "with a reader";
    char got = 0;
    EXPECT_LE(read(reader, &got, 1), 0) << "nothing written into it";
    close(reader);
}

// A file-size limit (ulimit -f, a quota) reached in the middle of a long line: a child under the
// limit gets «диск заполнен» instead of being killed by SIGXFSZ, the file is byte for byte as it
// was, and without the limit the line goes down whole.
TEST_F(JournalWriter, AFileSizeLimitIsADiskFullAndLeavesNothingHalfWritten) {
    const std::string before = std::string(kStart) + "a;1\r\n";
    folder.Write("pc.csv", before);
    const std::string line = std::string(4000, 'b') + "\r\n";
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{static_cast<rlim_t>(before.size() + 100), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(AppendJournal(Path(), "pc.csv", kHeader, line));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), JournalDiskFull);
    EXPECT_EQ(File(), before) << "nothing of the line left";
    EXPECT_EQ(AppendJournal(Path(), "pc.csv", kHeader, line), JournalWritten);
    EXPECT_EQ(File(), before + line);
}

// Two processes released at the same moment over fifty new files: exactly one mark and header
// in each, every time, however their appends fall.
TEST_F(JournalWriter, TwoProcessesAtOnceOverFiftyNewFilesWriteOneHeaderEach) {
    constexpr int kFiles = 50;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int w = 0; w < 2; ++w) {
        children[w] = fork();
        if (children[w] == 0) {
            close(go[1]);
            char start = 0;
            if (read(go[0], &start, 1) != 1) _exit(3);
            int faults = 0;
            for (int f = 0; f < kFiles; ++f)
                faults += AppendJournal(Path(), "pc" + std::to_string(f) + ".csv", kHeader,
                                        std::to_string(w) + ";x\r\n") != JournalWritten;
            _exit(faults == 0 ? 0 : 1);
        }
    }
    close(go[0]);
    ASSERT_EQ(write(go[1], "gg", 2), 2) << "both released at once";
    close(go[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int f = 0; f < kFiles; ++f) {
        const std::string bytes = Contents(folder.Path() / ("pc" + std::to_string(f) + ".csv"));
        SCOPED_TRACE(f);
        ASSERT_TRUE(bytes.starts_with(kStart)) << bytes;
        const std::string records = bytes.substr(kStart.size());
        EXPECT_TRUE(records == "0;x\r\n1;x\r\n" || records == "1;x\r\n0;x\r\n") << bytes;
    }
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
