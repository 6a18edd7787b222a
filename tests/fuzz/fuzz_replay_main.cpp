// Runs a fuzz harness once over every file of a seed folder, as an ordinary test.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SEED_FOLDER\n";
        return 1;
    }
    int replayed = 0;
    // Looks only at the folder's own entries, in no fixed order.
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        // The result is ignored: a harness reports a finding by ending the process, so coming back
        // means the seed passed.
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    std::cout << replayed << " seeds replayed\n";
    // An empty folder fails, or a test with no seeds would pass without running anything.
    return replayed > 0 ? 0 : 1;
}
