// The journal writer's one-line form and its planted faults, the same on every system.
#include "platform/journal_file.h"

JournalTrial journalTrial{};

JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           std::string_view line) {
    return AppendJournal(folder, fileName, header, std::vector<JournalEntry>{{line, {}}});
}
