// Reading a data file whole on Linux: opened without waiting, checked on the descriptor.
#include "platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

DataFile Failed(FileFault fault) {
    DataFile file;
    file.fault = fault;
    return file;
}

}  // namespace

DataFile ReadDataFileBytes(std::string_view path) {
    const std::string pathText(path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int descriptor = open(pathText.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return Failed(FaultOfError(errno));
    struct stat status {};
    FileFault fault = FaultNone;
    if (fstat(descriptor, &status) != 0)
        fault = FaultOfError(errno);
    else if (S_ISDIR(status.st_mode))
        fault = FaultFolder;
    else if (!S_ISREG(status.st_mode))
        fault = FaultNotRegular;
    else if (static_cast<std::uintmax_t>(status.st_size) > kDataFileLimit)
        fault = FaultTooLarge;
    DataFile file;
    if (fault == FaultNone) {
        // The size can change while the file is read: the bound is kept on the bytes read.
        char buffer[16384];
        for (;;) {
            const ssize_t got = read(descriptor, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                fault = FaultOfError(errno);
                break;
            }
            if (got == 0) break;
            if (file.bytes.size() + static_cast<std::size_t>(got) > kDataFileLimit) {
                fault = FaultTooLarge;
                break;
            }
            file.bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(descriptor);
    if (fault != FaultNone) return Failed(fault);
    return file;
}
