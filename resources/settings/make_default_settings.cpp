// make_default_settings FILE: writes the settings file a new installation starts with, every
// option at its default.
#include <cstdlib>
#include <iostream>

#include "core/records/file_io.h"
#include "core/records/settings_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_default_settings FILE\n";
        return EXIT_FAILURE;
    }
    const std::string text = formatSettings(WindowSettings{}, LeagueRules{}, AppSettings{});
    std::string error;
    if (!file_io::writeFileAtomically(argv[1], {text.begin(), text.end()}, error)) {
        std::cerr << "make_default_settings: " << error << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
