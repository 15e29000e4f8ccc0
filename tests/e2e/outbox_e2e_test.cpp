// A result the journal could not take, end to end: the real program ends a run while the
// journal folder is away, keeps the result on this computer and says so; started again once
// the folder is back, it delivers the result before its first frame, and never again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/journal_run.h"
#include "e2e/screens.h"
#include "journal/journal_record.h"

namespace {

using namespace journal_run;

// The share is away when the run ends: the result waits on this computer, and the window says
// so. The program ended and the share back, the next start delivers it, once; later runs and
// starts never bring it twice.
TEST(JournalE2E, AResultTheJournalCouldNotTakeWaitsHereAndArrivesOnce) {
    TempFolder folder;
    WriteData(folder, "[journal]\nfolder = journal\n");
    const std::filesystem::path journal = folder.Path() / "journal";
    const std::filesystem::path outbox = folder.Path() / "state" / "vellomir" / "outbox.csv";
    const Environment user{{"XDG_STATE_HOME", (folder.Path() / "state").string()}};
    XServer server;
    {
        Program program(server, folder.Path().string(), {}, user);
        ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
        NameThePupil(program, {"shift+f", "y", "y", "f"});
        program.Keys({"Return"});
        program.WaitForShot("the lesson list", OnLessonList);
        program.Keys({"q"});
        program.WaitForShot("question 1", OnTestScreen);
        program.Keys({"Return", "Return", "Escape"});
        const Screenshot kept = program.WaitForShot("the result kept on this computer", [](const Screenshot& shot) {
            return ShowsResults(shot) && LineCharacters(shot, 140, 390, kWhite) > 0;
        });
        EXPECT_EQ(RecordLine(kept, kRed), 47) << "«Результат не записан: папка журнала не найдена.»";
        EXPECT_EQ(LineCharacters(kept, 140, 405, kWhite), 17) << "«передан в журнал.»";
        program.Keys({"Escape", "Escape", "Escape"});
        EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    }
    const std::vector<std::vector<std::string>> waiting = CsvRecords(std::string_view(Contents(outbox)).substr(3));
    ASSERT_EQ(waiting.size(), 2u) << "the header and the record";
    ASSERT_EQ(waiting[1].size(), kJournalColumnCount);
    EXPECT_EQ(waiting[1][6], "нет") << "left early";
    const std::string id = waiting[1][kColumnId];

    std::filesystem::create_directories(journal);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Program program(server, folder.Path().string(), {}, user);
        ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
        const auto records = JournalRecords(journal);
        ASSERT_EQ(records.size(), 1u) << "delivered before the first frame, once";
        EXPECT_EQ(records[0][kColumnId], id);
        EXPECT_EQ(records[0][3], "Анна");
        EXPECT_FALSE(std::filesystem::exists(outbox)) << "taken out once the journal held it";
        NameThePupil(program, {"f", "f"});  // a name is this run's own: typed anew at each start
        program.Keys({"Escape"});
        EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    }
}

}  // namespace
