#include "core/setup/distribution.h"

#include <filesystem>

#include "core/records/file_io.h"
#include "core/setup/install_writer.h"
#include "core/setup/setup_ini.h"
#include "core/setup/szdd_packer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSetupProgramName = "setup";
constexpr file_io::ReadLimit kDistributionFile{kMaxInstallFileSize, "distribution file"};

bool findFile(const std::vector<std::string>& folders, const std::string& name, fs::path& found) {
    for (const std::string& folder : folders) {
        fs::path candidate = fs::path(folder) / name;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            found = candidate;
            return true;
        }
    }
    return false;
}

bool writeOut(const fs::path& path, const std::vector<std::uint8_t>& bytes, bool executable,
              std::string& error) {
    file_io::WriteOutcome outcome =
        file_io::writeFileAtomically(path.string(), bytes, file_io::WriteOptions{executable});
    error = outcome.error;
    return outcome.stage == file_io::WriteStage::kDone;
}

bool addEntry(const DistributionInputs& inputs, const InstallEntry& entry, SetupIni& ini,
              std::string& error) {
    fs::path from;
    if (!findFile(inputs.fileFolders, entry.name, from)) {
        error = "no " + entry.name + " to put in the distribution";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!file_io::readFile(from.string(), bytes, error, kDistributionFile)) {
        return false;
    }
    ini.totalBytes = *ini.totalBytes + bytes.size();
    if (!entry.compressed) {
        ini.storedSizes[entry.name] = bytes.size();
    }
    const fs::path to = fs::path(inputs.outputFolder) / entry.sourceName();
    return writeOut(to, entry.compressed ? packSzdd(bytes, entry.name.back()) : bytes, false,
                    error);
}

}  // namespace

bool makeDistribution(const DistributionInputs& inputs, const std::vector<InstallEntry>& table,
                      std::string& error) {
    std::error_code ec;
    fs::create_directories(inputs.outputFolder, ec);
    if (ec) {
        error = "cannot make " + inputs.outputFolder + ": " + ec.message();
        return false;
    }
    SetupIni ini;
    ini.totalBytes = 0;
    for (const InstallEntry& entry : table) {
        if (!addEntry(inputs, entry, ini, error)) {
            return false;
        }
    }
    std::vector<std::uint8_t> program;
    if (!file_io::readFile(inputs.setupProgram, program, error, kDistributionFile) ||
        !writeOut(fs::path(inputs.outputFolder) / kSetupProgramName, program, true, error)) {
        return false;
    }
    const std::string text = formatSetupIni(ini);
    return writeOut(fs::path(inputs.outputFolder) / kSetupIniName, {text.begin(), text.end()},
                    false, error);
}
