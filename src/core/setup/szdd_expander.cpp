#include "core/setup/szdd_expander.h"

#include <mspack.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/setup/szdd_format.h"

namespace {

// One file of the in-memory system libmspack reads and writes through: the packed bytes to
// read, or the expanded bytes written, which may not grow past the header's length.
struct MemoryFile {
    const std::vector<std::uint8_t>* input = nullptr;
    std::vector<std::uint8_t>* output = nullptr;
    std::size_t outputLimit = 0;
    std::size_t position = 0;
};

MemoryFile* asMemory(mspack_file* file) {
    return reinterpret_cast<MemoryFile*>(file);
}

mspack_file* memoryOpen(mspack_system*, const char* filename, int mode) {
    auto* file = reinterpret_cast<MemoryFile*>(const_cast<char*>(filename));
    const bool wantsInput = mode == MSPACK_SYS_OPEN_READ;
    if (file == nullptr || wantsInput != (file->input != nullptr)) {
        return nullptr;
    }
    file->position = 0;
    return reinterpret_cast<mspack_file*>(file);
}

void memoryClose(mspack_file*) {}

int memoryRead(mspack_file* handle, void* buffer, int bytes) {
    MemoryFile* file = asMemory(handle);
    if (file->input == nullptr || bytes < 0) {
        return -1;
    }
    const std::size_t left = file->input->size() - std::min(file->position, file->input->size());
    const std::size_t count = std::min(left, static_cast<std::size_t>(bytes));
    if (count > 0) {
        std::memcpy(buffer, file->input->data() + file->position, count);
    }
    file->position += count;
    return static_cast<int>(count);
}

int memoryWrite(mspack_file* handle, void* buffer, int bytes) {
    MemoryFile* file = asMemory(handle);
    if (file->output == nullptr || bytes < 0) {
        return -1;
    }
    const auto count = static_cast<std::size_t>(bytes);
    if (file->output->size() + count > file->outputLimit) {
        return -1;
    }
    const auto* data = static_cast<const std::uint8_t*>(buffer);
    file->output->insert(file->output->end(), data, data + count);
    return bytes;
}

int memorySeek(mspack_file* handle, off_t offset, int mode) {
    MemoryFile* file = asMemory(handle);
    const off_t size = file->input != nullptr ? static_cast<off_t>(file->input->size()) : off_t{0};
    off_t base = 0;
    if (mode == MSPACK_SYS_SEEK_CUR) {
        base = static_cast<off_t>(file->position);
    } else if (mode == MSPACK_SYS_SEEK_END) {
        base = size;
    } else if (mode != MSPACK_SYS_SEEK_START) {
        return -1;
    }
    const off_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    file->position = static_cast<std::size_t>(target);
    return 0;
}

off_t memoryTell(mspack_file* handle) {
    return static_cast<off_t>(asMemory(handle)->position);
}

void memoryMessage(mspack_file*, const char*, ...) {}

void* memoryAlloc(mspack_system*, size_t bytes) {
    return std::malloc(bytes);
}

void memoryFree(void* ptr) {
    std::free(ptr);
}

void memoryCopy(void* src, void* dest, size_t bytes) {
    std::memmove(dest, src, bytes);
}

mspack_system memorySystem() {
    mspack_system system{};
    system.open = memoryOpen;
    system.close = memoryClose;
    system.read = memoryRead;
    system.write = memoryWrite;
    system.seek = memorySeek;
    system.tell = memoryTell;
    system.message = memoryMessage;
    system.alloc = memoryAlloc;
    system.free = memoryFree;
    system.copy = memoryCopy;
    system.null_ptr = nullptr;
    return system;
}

const char* asName(MemoryFile& file) {
    return reinterpret_cast<const char*>(&file);
}

// Releases the decompressor and its open file on every way out.
class Decompressor {
public:
    explicit Decompressor(mspack_system& system)
        : self_(mspack_create_szdd_decompressor(&system)) {}
    ~Decompressor() {
        if (self_ != nullptr) {
            if (header_ != nullptr) {
                self_->close(self_, header_);
            }
            mspack_destroy_szdd_decompressor(self_);
        }
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    bool ready() const { return self_ != nullptr; }
    msszddd_header* open(MemoryFile& input) {
        header_ = self_->open(self_, asName(input));
        return header_;
    }
    int extract(MemoryFile& output) { return self_->extract(self_, header_, asName(output)); }

private:
    msszdd_decompressor* self_;
    msszddd_header* header_ = nullptr;
};

}  // namespace

std::optional<std::uint32_t> szddExpandedLength(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < szdd::kHeaderSize ||
        !std::equal(szdd::kSignature.begin(), szdd::kSignature.end(), bytes.begin())) {
        return std::nullopt;
    }
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        length |= std::uint32_t{bytes[szdd::kLengthOffset + i]} << (8 * i);
    }
    return length;
}

bool expandSzdd(const std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& expanded,
                std::string& error) {
    expanded.clear();
    int selftest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selftest);
    mspack_system system = memorySystem();
    Decompressor decompressor(system);
    if (selftest != MSPACK_ERR_OK || !decompressor.ready()) {
        error = "the expander cannot be started";
        return false;
    }
    MemoryFile input;
    input.input = &packed;
    msszddd_header* header = decompressor.open(input);
    if (header == nullptr) {
        error = "not a compressed distribution file";
        return false;
    }
    if (header->length < 0) {
        error = "damaged compressed file";
        return false;
    }
    const auto length = static_cast<std::size_t>(header->length);
    MemoryFile output;
    output.output = &expanded;
    output.outputLimit = length;
    // A damaged header can claim far more than the data could ever expand to.
    constexpr std::size_t kMaxExpansion = 9;
    expanded.reserve(std::min(length, packed.size() * kMaxExpansion));
    const int result = decompressor.extract(output);
    if (result != MSPACK_ERR_OK || expanded.size() != length) {
        error = "damaged compressed file: it expands to " +
                std::string(expanded.size() > length || result == MSPACK_ERR_WRITE
                                ? "more"
                                : std::to_string(expanded.size())) +
                " bytes instead of " + std::to_string(length);
        expanded.clear();
        return false;
    }
    return true;
}
