#pragma once

#include <string>
#include <vector>

#include "core/setup/install_table.h"

// What the distribution folder is made of: the installer program and the folders the table's
// files are taken from, the first that holds a file giving it.
struct DistributionInputs {
    std::string setupProgram;
    std::vector<std::string> fileFolders;
    std::string outputFolder;
};

// Writes the distribution folder: the installer, each file of the table (compressed under its
// compressed name, or as it is) and setup.ini with the bytes the installation writes and the
// sizes of the files stored uncompressed. False with a reason when a file is missing.
bool makeDistribution(const DistributionInputs& inputs, const std::vector<InstallEntry>& table,
                      std::string& error);
