#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Helpers the harnesses share.
namespace fuzz_support {

// A finding: says what broke and stops, so libFuzzer keeps the input and the replay test
// fails.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char* what) {
    if (!ok) {
        fail(what);
    }
}

// A folder of this process's own for the files a reader must be given by path, removed
// when the process ends normally.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hoopsy-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            fail("cannot make a scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string path() const { return path_.string(); }

    // Writes the input to a file of this folder, plainly (no temporary, no fsync: speed).
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::string path = file(name);
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || (size > 0 && std::fwrite(data, 1, size, out) != size) ||
            std::fclose(out) != 0) {
            fail("cannot write a scratch file");
        }
        return path;
    }

private:
    std::filesystem::path path_;
};

inline const ScratchDir& scratch() {
    static const ScratchDir dir;
    return dir;
}

}  // namespace fuzz_support
