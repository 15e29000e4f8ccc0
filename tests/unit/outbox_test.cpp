// The outbox on this computer: the installation's id made once and kept; records kept, then
// delivered oldest first and once, also when a delivery is cut off between the journal's write
// and the outbox's clean-up (a kill at that moment), or the journal is away.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "common/temp_folder.h"
#include "journal/journal_record.h"
#include "journal/outbox.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The lines of a journal file after its mark and header.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::istringstream in(Contents(file));
    std::vector<std::string> lines;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) lines.push_back(line + "\n");
    return lines;
}

std::string Record(int n) {
    return "2026-12-21T10:0" + std::to_string(n) + ":00+03:00;pc;;Ann;1;T;да;1;1;+;1;0;100;5;9;1.0;тест;" +
           RecordId("0a1b2c3d", static_cast<unsigned long long>(n)) + "\r\n";
}

class OutboxTest : public testing::Test {
protected:
    void TearDown() override { journalTrial = JournalTrial{}; }
    std::string State() const { return (folder.Path() / "state" / "vellomir").string(); }
    std::string Journal() const { return (folder.Path() / "journal").string(); }
    std::filesystem::path JournalFile() const { return folder.Path() / "journal" / "pc.csv"; }
    std::filesystem::path OutboxFile() const { return std::filesystem::path(State()) / "outbox.csv"; }
    TempFolder folder;
};

TEST_F(OutboxTest, TheInstallationsIdIsMadeOnceAndKept) {
    const std::string id = InstallationId(State());
    EXPECT_TRUE(IsInstallationId(id)) << id;
    EXPECT_EQ(InstallationId(State()), id) << "the same at every start";
    EXPECT_EQ(Contents(std::filesystem::path(State()) / "installation-id"), id + "\r\n");
    TempFolder other;
    EXPECT_NE(InstallationId((other.Path() / "vellomir").string()), id) << "another user, another installation";
    folder.Write("state/vellomir/installation-id", "spoilt");
    const std::string remade = InstallationId(State());
    EXPECT_TRUE(IsInstallationId(remade)) << remade;
    EXPECT_EQ(InstallationId(State()), remade);
    EXPECT_EQ(InstallationId(""), "") << "no state folder, no id";
}

// Kept while the journal is away, in the journal's own form; delivered in one append, oldest
// first, once the journal is back, and the outbox gone.
TEST_F(OutboxTest, KeptRecordsAreDeliveredOldestFirstOnce) {
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(KeepInOutbox(State(), Record(n)), JournalWritten);
    EXPECT_EQ(Contents(OutboxFile()), std::string(kUtf8Mark) + JournalHeader() + Record(1) + Record(2) + Record(3));
    const Delivery away = DeliverOutbox(State(), Journal(), "pc.csv");
    EXPECT_EQ(away.fault, JournalFolderMissing);
    EXPECT_EQ(away.waiting.size(), 3u);
    EXPECT_TRUE(away.taken.empty());
    EXPECT_TRUE(std::filesystem::exists(OutboxFile()));

    std::filesystem::create_directories(Journal());
    const Delivery back = DeliverOutbox(State(), Journal(), "pc.csv");
    EXPECT_EQ(back.fault, JournalWritten);
    EXPECT_EQ(back.taken, (std::vector<std::string>{RecordId("0a1b2c3d", 1), RecordId("0a1b2c3d", 2),
                                                    RecordId("0a1b2c3d", 3)}));
    EXPECT_EQ(Lines(JournalFile()), (std::vector<std::string>{Record(1), Record(2), Record(3)}));
    EXPECT_FALSE(std::filesystem::exists(OutboxFile()));
    EXPECT_EQ(DeliverOutbox(State(), Journal(), "pc.csv").fault, JournalWritten) << "nothing left to deliver";
    EXPECT_EQ(Lines(JournalFile()).size(), 3u);
}

// What a kill between the journal's write and the outbox's clean-up leaves: the journal holds
// some of the outbox already. The next delivery brings only the rest.
TEST_F(OutboxTest, ADeliveryCutOffBeforeItsCleanUpBringsNothingTwice) {
    std::filesystem::create_directories(Journal());
    folder.Write("journal/pc.csv", std::string(kUtf8Mark) + JournalHeader() + Record(1));
    for (int n = 1; n <= 2; ++n) ASSERT_EQ(KeepInOutbox(State(), Record(n)), JournalWritten);
    EXPECT_EQ(DeliverOutbox(State(), Journal(), "pc.csv").fault, JournalWritten);
    EXPECT_EQ(Lines(JournalFile()), (std::vector<std::string>{Record(1), Record(2)}));
}

#ifndef _WIN32
// The same with a real kill: a child process stopped the moment the journal's write is on the
// disk, before it takes anything out of the outbox; started again, the delivery brings nothing
// twice.
TEST_F(OutboxTest, AProcessKilledAfterTheJournalsWriteDeliversOnce) {
    std::filesystem::create_directories(Journal());
    for (int n = 1; n <= 2; ++n) ASSERT_EQ(KeepInOutbox(State(), Record(n)), JournalWritten);
    const pid_t child = fork();
    if (child == 0) {
        journalTrial.stopAfterFlush = true;
        DeliverOutbox(State(), Journal(), "pc.csv");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kTrialStopStatus) << "stopped after the journal's write";
    EXPECT_EQ(Lines(JournalFile()).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(OutboxFile())) << "the clean-up never came";
    EXPECT_EQ(DeliverOutbox(State(), Journal(), "pc.csv").fault, JournalWritten);
    EXPECT_EQ(Lines(JournalFile()), (std::vector<std::string>{Record(1), Record(2)}));
    EXPECT_FALSE(std::filesystem::exists(OutboxFile()));
}
#endif

TEST(Outbox, TheIdOfALine) {
    EXPECT_EQ(RecordIdOfLine(Record(7)), RecordId("0a1b2c3d", 7));
    EXPECT_EQ(RecordIdOfLine("a;b;1.0\r\n"), "") << "a line of the first version";
    EXPECT_EQ(RecordIdOfLine("0a1b2c3d-000000000007"), "0a1b2c3d-000000000007");
}

}  // namespace
