// What the screens say of a fault the platform reports as a code: a lesson or test file that
// could not be read, a journal record the journal folder did not take. The words are Russian,
// in Windows-1251, as the screens draw them.
#pragma once

#include <string>
#include <string_view>

#include "platform/data_file.h"
#include "platform/journal_file.h"

// «Не удаётся открыть файл geometry\rot_con_5.vlm: файл не найден.»; name is the file's name as
// the program asked for it, with its backslashes.
std::string FileFaultMessage(FileFault fault, std::string_view name);

// The cause alone: «файл не найден», «это папка, а не файл».
std::string_view FileFaultCause(FileFault fault);

// Why a record is not in the journal, for the results window: «папка журнала не найдена».
std::string_view JournalFaultCause(JournalFault fault);
