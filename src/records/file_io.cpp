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

// mkstemp creates the file private; keep the old file's mode, or the usual one.
void giveTargetMode(const std::string& temp, const std::string& path) {
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(temp.c_str(), mode);
}

// The one writer behind both entry points. With keptFd the temporary file is locked before
// the rename and stays open for the caller; otherwise it is closed first, since closing can
// be where a write error shows.
bool writeAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     std::string& error, Durability durability, int* keptFd) {
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot create " + path + ": " + systemReason();
        return false;
    }
    bool ok = writeAll(fd, bytes) && flushToDisk(fd, durability) &&
              (keptFd == nullptr || ::flock(fd, LOCK_EX | LOCK_NB) == 0);
    std::string reason = ok ? std::string() : systemReason();
    const bool keepOpen = ok && keptFd != nullptr;
    if (!keepOpen && ::close(fd) != 0 && ok) {
        ok = false;
        reason = systemReason();
    }
    if (ok) {
        giveTargetMode(temp, path);
        if (std::rename(temp.c_str(), path.c_str()) != 0) {
            ok = false;
            reason = systemReason();
        }
    }
    if (keepOpen) {
        if (ok) {
            *keptFd = fd;
        } else {
            ::close(fd);
        }
    }
    if (!ok) {
        std::remove(temp.c_str());
        error = "cannot write " + path + ": " + reason;
    }
    return ok;
}

}  // namespace

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path + ": " + systemReason();
        return false;
    }
    std::streamoff size = in.tellg();
    in.seekg(0);
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error, Durability durability) {
    return writeAtomically(path, bytes, error, durability, nullptr);
}

bool writeFileAtomicallyLocked(const std::string& path, const std::vector<std::uint8_t>& bytes,
                               std::string& error, int& lockedFd) {
    return writeAtomically(path, bytes, error, Durability::Synced, &lockedFd);
}

}  // namespace file_io
