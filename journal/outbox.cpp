// The outbox on this computer: the installation's id, a record kept, and the delivery of what
// was kept to the journal folder.
#include "journal/outbox.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "base/utf8.h"
#include "journal/journal_record.h"
#include "platform/data_file.h"
#include "platform/state_files.h"

namespace {

std::string InFolder(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name);
}

// The record lines of an outbox file's bytes, each with its CR LF; the mark, the header and
// empty lines left out.
std::vector<std::string_view> RecordLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
        bytes.remove_prefix(line.size());
        std::string_view text = line;
        if (text.starts_with(kUtf8Mark)) {
            text.remove_prefix(kUtf8Mark.size());
            line = text;
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        if (text.empty() || text.starts_with(kJournalHeader[0])) continue;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

unsigned long long FreshRandom() {
    std::random_device device;
    const auto clock = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<unsigned long long>(device()) << 32 ^ device()) ^ clock * 0x9E3779B97F4A7C15ull;
}

std::string InstallationId(const std::string& stateFolder) {
    if (stateFolder.empty()) return {};
    const std::string path = InFolder(stateFolder, kInstallationIdFileName);
    const auto kept = [&path]() -> std::string {
        const DataFile file = ReadDataFileBytes(path);
        std::string_view text = file.bytes;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        return file.fault == FaultNone && IsInstallationId(text) ? std::string(text) : std::string();
    };
    if (std::string id = kept(); !id.empty()) return id;
    if (!MakeFolder(stateFolder)) return {};
    char id[kInstallationIdLength + 1];
    std::snprintf(id, sizeof id, "%08llx", FreshRandom() & 0xFFFFFFFFull);
    const std::string made = std::string(id) + "\r\n";
    // Of two runs starting at once one makes it, and both keep that one. A file spoilt by hand
    // is made again.
    if (!WriteNewFile(path, made) && kept().empty()) ReplaceWholeFile(path, made);
    return kept();
}

JournalFault KeepInOutbox(const std::string& stateFolder, std::string_view line) {
    if (stateFolder.empty()) return JournalFolderMissing;
    if (!MakeFolder(stateFolder)) return JournalNoAccess;
    FileLock lock = LockStateFile(InFolder(stateFolder, kOutboxLockName));
    const JournalFault fault = AppendJournal(stateFolder, kOutboxFileName, JournalHeader(), line);
    UnlockStateFile(lock);
    return fault;
}

Delivery DeliverOutbox(const std::string& stateFolder, std::string_view journalFolder, std::string_view fileName) {
    Delivery delivery;
    if (stateFolder.empty()) return delivery;
    const std::string outbox = InFolder(stateFolder, kOutboxFileName);
    // Held from the reading to the removal: a record kept meanwhile by another instance of the
    // program waits for this delivery to end, and is not removed unread.
    FileLock lock = LockStateFile(InFolder(stateFolder, kOutboxLockName));
    const DataFile file = ReadDataFileBytes(outbox);
    if (file.fault == FaultNone) {
        std::vector<JournalEntry> entries;
        for (std::string_view line : RecordLines(file.bytes)) entries.push_back({line, RecordIdOfLine(line)});
        if (!entries.empty()) delivery.fault = AppendJournal(journalFolder, fileName, JournalHeader(), entries);
        // An outbox that cannot be removed is delivered again, and the journal's ids leave it out.
        if (delivery.fault == JournalWritten) RemoveFile(outbox);
        for (const JournalEntry& e : entries)
            (delivery.fault == JournalWritten ? delivery.taken : delivery.waiting).emplace_back(e.id);
    }
    UnlockStateFile(lock);
    return delivery;
}

std::string_view RecordIdOfLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const std::size_t semicolon = line.rfind(';');
    const std::string_view id = semicolon == std::string_view::npos ? line : line.substr(semicolon + 1);
    return IsRecordId(id) ? id : std::string_view();
}
