// hoopsy-dist OUTPUT SETUP FOLDER...: writes the distribution folder OUTPUT from the installer
// program SETUP and the program's files found in the FOLDERs.
#include <cstdlib>
#include <iostream>

#include "core/setup/distribution.h"

int main(int argc, char** argv) {
    constexpr int kFirstFolder = 3;
    if (argc <= kFirstFolder) {
        std::cerr << "usage: hoopsy-dist OUTPUT SETUP FOLDER...\n";
        return EXIT_FAILURE;
    }
    DistributionInputs inputs;
    inputs.outputFolder = argv[1];
    inputs.setupProgram = argv[2];
    inputs.fileFolders.assign(argv + kFirstFolder, argv + argc);
    std::string error;
    if (!makeDistribution(inputs, installTable(), error)) {
        std::cerr << "hoopsy-dist: " << error << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
