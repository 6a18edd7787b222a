/*
 * Reads a whole file with POSIX calls and returns an empty vector when it cannot be opened or its
 * size cannot be had.
 */
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

// The baseline the readers are measured against: the file's bytes into memory, no more.
inline std::vector<std::uint8_t> plainRead(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return bytes;
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // read may deliver less than asked, so each round continues at done.
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Drops the zero-filled tail if reading ended early.
    bytes.resize(done);
    return bytes;
}
