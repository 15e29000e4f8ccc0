// The causes of a journal record not written, as the results window says them; the writer's
// one-line form and its planted faults, the same on every system.
#include "platform/journal_file.h"

#include "platform/cp1251.h"

JournalTrial journalTrial{};

JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           std::string_view line) {
    return AppendJournal(folder, fileName, header, std::vector<JournalEntry>{{line, {}}});
}

namespace {
constexpr auto kFolderMissing = Cp1251("папка журнала не найдена");
constexpr auto kNotFolder = Cp1251("вместо папки журнала файл");
constexpr auto kNoAccess = Cp1251("нет доступа к папке журнала");
constexpr auto kDiskFull = Cp1251("диск заполнен");
constexpr auto kShareGone = Cp1251("папка журнала недоступна");
constexpr auto kNotRegular = Cp1251("файл журнала — не обычный файл");
constexpr auto kWriteError = Cp1251("ошибка записи");
}  // namespace

std::string_view JournalFaultCause(JournalFault fault) {
    switch (fault) {
    case JournalFolderMissing: return kFolderMissing.View();
    case JournalNotFolder: return kNotFolder.View();
    case JournalNoAccess: return kNoAccess.View();
    case JournalDiskFull: return kDiskFull.View();
    case JournalShareGone: return kShareGone.View();
    case JournalNotRegular: return kNotRegular.View();
    case JournalWritten:
    case JournalWriteError: break;
    }
    return kWriteError.View();
}
