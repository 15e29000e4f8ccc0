// The Russian words of the platform's fault codes.
#include "state/fault_words.h"

#include "platform/cp1251.h"

namespace {

// The trailing space is needed: FileFaultMessage appends the file name straight after this text
// and adds no separator of its own.
constexpr auto kCannotOpen = Cp1251("Не удаётся открыть файл ");
constexpr auto kNotFound = Cp1251("файл не найден");
constexpr auto kPathNotFound = Cp1251("нет такой папки");
constexpr auto kTooManyOpen = Cp1251("открыто слишком много файлов");
constexpr auto kAccessDenied = Cp1251("нет доступа");
constexpr auto kFolder = Cp1251("это папка, а не файл");
constexpr auto kNotRegular = Cp1251("это не обычный файл");
constexpr auto kTooLarge = Cp1251("файл слишком велик");
constexpr auto kReadError = Cp1251("ошибка чтения");

// JournalFaultCause hands these out bare, with no lead-in or full stop, so the caller supplies any
// sentence around them.
constexpr auto kJournalFolderMissing = Cp1251("папка журнала не найдена");
constexpr auto kJournalNotFolder = Cp1251("вместо папки журнала файл");
constexpr auto kJournalNoAccess = Cp1251("нет доступа к папке журнала");
constexpr auto kJournalDiskFull = Cp1251("диск заполнен");
constexpr auto kJournalShareGone = Cp1251("папка журнала недоступна");
constexpr auto kJournalNotRegular = Cp1251("файл журнала — не обычный файл");
constexpr auto kJournalWriteError = Cp1251("ошибка записи");

}  // namespace

// The view points into constants that last the whole run, so a caller may keep it without copying.
std::string_view FileFaultCause(FileFault fault) {
    switch (fault) {
    case FaultNotFound: return kNotFound.View();
    case FaultPathNotFound: return kPathNotFound.View();
    case FaultTooManyOpen: return kTooManyOpen.View();
    case FaultAccessDenied: return kAccessDenied.View();
    case FaultFolder: return kFolder.View();
    case FaultNotRegular: return kNotRegular.View();
    case FaultTooLarge: return kTooLarge.View();
    // FaultNone shares the read-error words, so test for success before asking for a cause.
    // Without a default label, compilers that check enum switches can report a code added later
    // but not handled here.
    case FaultNone:
    case FaultReadError: break;
    }
    return kReadError.View();
}

// The name goes in byte for byte, so it must already be in Windows-1251 like the words around it.
std::string FileFaultMessage(FileFault fault, std::string_view name) {
    std::string message(kCannotOpen.View());
    message.append(name);
    message += ": ";
    message.append(FileFaultCause(fault));
    message += '.';
    return message;
}

std::string_view JournalFaultCause(JournalFault fault) {
    switch (fault) {
    case JournalFolderMissing: return kJournalFolderMissing.View();
    case JournalNotFolder: return kJournalNotFolder.View();
    case JournalNoAccess: return kJournalNoAccess.View();
    case JournalDiskFull: return kJournalDiskFull.View();
    case JournalShareGone: return kJournalShareGone.View();
    case JournalNotRegular: return kJournalNotRegular.View();
    // A written record also falls through to «ошибка записи»; the result means something only
    // after a failure.
    case JournalWritten:
    case JournalWriteError: break;
    }
    // Reached by a value outside the cases too, so the result is never empty.
    return kJournalWriteError.View();
}
