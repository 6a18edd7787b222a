#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest file the installer or the distribution packer reads, far above any it ships; a
// larger one, a folder or a device is refused before anything is allocated.
inline constexpr std::size_t kMaxInstallFileSize = 256 * 1024 * 1024;

enum class MakeDirectoryResult { kMade, kExists, kFailed };
// kWriteError: the bytes could not be written (the disk is full); kFailed: any other reason.
enum class WriteResult { kWritten, kWriteError, kFailed };

// The file system the installer reads the distribution from and writes the installation to.
class InstallWriter {
public:
    virtual ~InstallWriter() = default;
    // One directory whose parent must exist; kExists when a directory is already there.
    virtual MakeDirectoryResult makeDirectory(const std::string& path) = 0;
    // A directory with every missing parent.
    virtual bool makeDirectories(const std::string& path) = 0;
    // Whether two directory paths name the same directory.
    virtual bool samePlace(const std::string& a, const std::string& b) = 0;
    virtual bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                          std::string& error) = 0;
    // Replaces path with bytes as a whole, or leaves what was there.
    virtual WriteResult writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                  bool executable, std::string& error) = 0;
};
