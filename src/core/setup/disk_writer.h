#pragma once

#include "core/setup/install_writer.h"

// The installer's file system: the real disk. Files are replaced atomically, so a failed
// write leaves the file that was there.
class DiskWriter : public InstallWriter {
public:
    MakeDirectoryResult makeDirectory(const std::string& path) override;
    bool makeDirectories(const std::string& path) override;
    bool samePlace(const std::string& a, const std::string& b) override;
    bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                  std::string& error) override;
    WriteResult writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                          bool executable, std::string& error) override;
};
