#include "core/records/byte_reader.h"

#include <algorithm>
#include <utility>

#include "core/records/file_io.h"
#include "core/records/text_codec.h"
#include "core/records/text_field.h"

ByteReader::ByteReader(file_io::InputFile& file, std::size_t windowSize)
    : file_(&file), unread_(file.size()), windowLimit_(std::max<std::size_t>(windowSize, 1)) {}

namespace {

// The storage of the last window given back on this thread, for the next reader of a file.
// A reader takes it whole, so two readers alive at once never share it.
struct SpareWindow {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
};
thread_local SpareWindow spareWindow;

}  // namespace

ByteReader::~ByteReader() {
    if (window_ && windowSize_ > spareWindow.size) {
        spareWindow = {std::move(window_), windowSize_};
    }
}

void ByteReader::fail() {
    failed_ = true;
    pos_ = end_;
    unread_ = 0;
}

bool ByteReader::refill(std::size_t count) {
    if (failed_ || !file_ || count > remaining()) {
        fail();
        return false;
    }
    // The unread rest of the window moves to its front, then the file fills it up. The
    // window holds no more than the file needs, and is never cleared: every byte used is read.
    std::size_t kept = end_ - pos_;
    std::size_t wanted = std::max(count, std::min(windowLimit_, remaining()));
    if (windowSize_ < wanted) {
        std::unique_ptr<std::uint8_t[]> larger;
        std::size_t size = wanted;
        if (spareWindow.size >= wanted) {
            larger = std::move(spareWindow.bytes);
            size = std::exchange(spareWindow.size, 0);
        } else {
            larger = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
        }
        std::copy(data_ + pos_, data_ + end_, larger.get());
        window_ = std::move(larger);
        windowSize_ = size;
    } else {
        std::copy(data_ + pos_, data_ + end_, window_.get());
    }
    std::size_t got = 0;
    // No more than the window may hold, however large its storage came.
    const std::size_t room = std::min(windowSize_, std::max(count, windowLimit_)) - kept;
    bool read = file_->read(window_.get() + kept, std::min(room, unread_), got);
    data_ = window_.get();
    pos_ = 0;
    end_ = kept + got;
    unread_ -= got;
    if (!read || end_ < count) {  // a read error, or the file shrank since it was measured
        fail();
        return false;
    }
    return true;
}

void decodeTextInto(const std::uint8_t* raw, std::size_t width, std::string& out) {
    TextFieldScan scan = scanTextField(raw, width);
    std::string_view text(reinterpret_cast<const char*>(raw), scan.length);
    if (scan.ascii) {
        out.assign(text);
    } else {
        out = text_codec::cp1252ToUtf8(text);
    }
}

std::string ByteReader::readText(std::size_t width) {
    const std::uint8_t* raw = readRaw(width);
    std::string text;
    if (raw) {
        decodeTextInto(raw, width, text);
    }
    return text;
}
