#include "core/setup/disk_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/records/file_io.h"

namespace {

// The disk could not take the bytes, wherever the write stopped.
bool isDiskFull(int errorNumber) {
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

}  // namespace

MakeDirectoryResult DiskWriter::makeDirectory(const std::string& path) {
    if (!path.empty() && ::mkdir(path.c_str(), 0777) == 0) {
        return MakeDirectoryResult::kMade;
    }
    std::error_code ec;
    const bool enterable = !path.empty() && std::filesystem::is_directory(path, ec) &&
                           ::access(path.c_str(), X_OK) == 0;
    return enterable ? MakeDirectoryResult::kExists : MakeDirectoryResult::kFailed;
}

bool DiskWriter::makeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

bool DiskWriter::samePlace(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

bool DiskWriter::readFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                          std::string& error) {
    return file_io::readFile(path, bytes, error, {kMaxInstallFileSize, "distribution file"});
}

WriteResult DiskWriter::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                  bool executable, std::string& error) {
    file_io::WriteOutcome outcome =
        file_io::writeFileAtomically(path, bytes, file_io::WriteOptions{executable});
    error = outcome.error;
    if (outcome.stage == file_io::WriteStage::kDone) {
        return WriteResult::kWritten;
    }
    const bool writeError =
        outcome.stage == file_io::WriteStage::kWrite || isDiskFull(outcome.errorNumber);
    return writeError ? WriteResult::kWriteError : WriteResult::kFailed;
}
