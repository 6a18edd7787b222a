#include "records/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

namespace file_io {
namespace {

std::string systemReason() {
    return std::strerror(errno);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool flushToDisk(int fd, Durability durability) {
    if (durability == Durability::Synced) {
        return ::fsync(fd) == 0;
    }
    // Asks the kernel to start writing the pages now; it does not wait for them.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

}  // namespace

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    // A folder opens as a stream whose size is nonsense; it is no file to read.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot open " + path + ": " + std::strerror(EISDIR);
        return false;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path + ": " + systemReason();
        return false;
    }
    std::streamoff size = in.tellg();
    in.seekg(0);
    try {
        bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    } catch (const std::bad_alloc&) {
        error = "cannot read " + path + ": the file is too large";
        return false;
    }
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error, Durability durability) {
    WriteOutcome outcome = writeFileAtomically(path, bytes, WriteOptions{.durability = durability});
    error = outcome.error;
    return outcome.stage == WriteStage::kDone;
}

bool writeFileAtomicallyLocked(const std::string& path, const std::vector<std::uint8_t>& bytes,
                               std::string& error, int& lockedFd) {
    WriteOutcome outcome = writeFileAtomically(path, bytes, WriteOptions{.lockedFd = &lockedFd});
    error = outcome.error;
    return outcome.stage == WriteStage::kDone;
}

WriteOutcome writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 const WriteOptions& options) {
    WriteOutcome outcome;
    auto fail = [&outcome](WriteStage stage) {
        outcome.stage = stage;
        outcome.errorNumber = errno;
    };
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        fail(WriteStage::kCreate);
        outcome.error = "cannot create " + path + ": " + systemReason();
        return outcome;
    }
    if (!writeAll(fd, bytes) || !flushToDisk(fd, options.durability) ||
        (options.lockedFd != nullptr && ::flock(fd, LOCK_EX | LOCK_NB) != 0)) {
        fail(WriteStage::kWrite);
    }
    // A kept file is closed by its caller; otherwise closing is where a write error may show.
    const bool keepOpen = options.lockedFd != nullptr && outcome.stage == WriteStage::kDone;
    if (!keepOpen && ::close(fd) != 0 && outcome.stage == WriteStage::kDone) {
        fail(WriteStage::kWrite);
    }
    if (outcome.stage == WriteStage::kDone) {
        // mkstemp creates the file private; keep the old file's mode, or the usual one.
        struct stat old {};
        mode_t mode = 0;
        if (::stat(path.c_str(), &old) == 0) {
            mode = old.st_mode & 07777;
        } else {
            mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (options.executable) {
            mode |= (mode & 0444) >> 2;
        }
        ::chmod(temp.c_str(), mode);
        if (std::rename(temp.c_str(), path.c_str()) != 0) {
            fail(WriteStage::kReplace);
        }
    }
    if (keepOpen) {
        if (outcome.stage == WriteStage::kDone) {
            *options.lockedFd = fd;
        } else {
            ::close(fd);
        }
    }
    if (outcome.stage != WriteStage::kDone) {
        outcome.error = "cannot write " + path + ": " + std::strerror(outcome.errorNumber);
        std::remove(temp.c_str());
    }
    return outcome;
}

}  // namespace file_io
