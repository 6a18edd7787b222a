#include "core/setup/szdd_packer.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "core/setup/szdd_format.h"

namespace {

constexpr std::size_t kHashBits = 15;
constexpr std::size_t kHashSize = std::size_t{1} << kHashBits;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// How many earlier places with the same three bytes are tried; enough for these files.
constexpr int kMaxChain = 128;
// Matches reach back at most this far, so every place they name is real data of this file
// and not the window's initial blanks, which some expanders do not fill alike.
constexpr std::size_t kMaxDistance = szdd::kWindowSize - 1;

struct Match {
    std::size_t source = 0;
    std::size_t length = 0;
};

// Earlier places of each three-byte sequence, newest first, as hash chains over the window.
class MatchFinder {
public:
    explicit MatchFinder(const std::vector<std::uint8_t>& data)
        : data_(data), head_(kHashSize, kNone), previous_(szdd::kWindowSize, kNone) {}

    void insert(std::size_t pos) {
        if (pos + szdd::kMinMatch > data_.size()) {
            return;
        }
        std::size_t h = hash(pos);
        previous_[pos & szdd::kWindowMask] = head_[h];
        head_[h] = pos;
    }

    Match longest(std::size_t pos) const {
        Match best;
        if (pos + szdd::kMinMatch > data_.size()) {
            return best;
        }
        const std::size_t limit = std::min(szdd::kMaxMatch, data_.size() - pos);
        std::size_t candidate = head_[hash(pos)];
        for (int tries = 0; tries < kMaxChain && candidate != kNone && candidate < pos &&
                            pos - candidate <= kMaxDistance;
             ++tries) {
            std::size_t length = 0;
            while (length < limit && data_[candidate + length] == data_[pos + length]) {
                ++length;
            }
            if (length > best.length) {
                best = {candidate, length};
                if (length == limit) {
                    break;
                }
            }
            std::size_t next = previous_[candidate & szdd::kWindowMask];
            if (next >= candidate) {
                break;
            }
            candidate = next;
        }
        return best;
    }

private:
    std::size_t hash(std::size_t pos) const {
        std::size_t v =
            (std::size_t{data_[pos]} << 16) | (std::size_t{data_[pos + 1]} << 8) | data_[pos + 2];
        return (v * 2654435761u >> 8) & (kHashSize - 1);
    }

    const std::vector<std::uint8_t>& data_;
    std::vector<std::size_t> head_;
    std::vector<std::size_t> previous_;
};

// Writes literals and matches in groups of eight under a flag byte, lowest bit first, a set
// bit for a literal.
class ItemWriter {
public:
    explicit ItemWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void literal(std::uint8_t byte) {
        std::uint8_t& flags = nextItem();
        flags = static_cast<std::uint8_t>(flags | (1u << itemsInGroup_));
        out_.push_back(byte);
        ++itemsInGroup_;
    }

    void match(const Match& m) {
        nextItem();
        const std::size_t windowPos = (szdd::kWindowStart + m.source) & szdd::kWindowMask;
        out_.push_back(static_cast<std::uint8_t>(windowPos & 0xFF));
        out_.push_back(
            static_cast<std::uint8_t>(((windowPos >> 4) & 0xF0) | (m.length - szdd::kMinMatch)));
        ++itemsInGroup_;
    }

private:
    std::uint8_t& nextItem() {
        if (itemsInGroup_ == szdd::kItemsPerFlagByte || flagIndex_ == kNone) {
            flagIndex_ = out_.size();
            out_.push_back(0);
            itemsInGroup_ = 0;
        }
        return out_[flagIndex_];
    }

    std::vector<std::uint8_t>& out_;
    std::size_t flagIndex_ = kNone;
    std::size_t itemsInGroup_ = 0;
};

void writeHeader(std::vector<std::uint8_t>& out, char missingChar, std::size_t length) {
    out.assign(szdd::kSignature.begin(), szdd::kSignature.end());
    out.push_back(szdd::kModeA);
    out.push_back(static_cast<std::uint8_t>(missingChar));
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((length >> shift) & 0xFF));
    }
}

}  // namespace

std::vector<std::uint8_t> packSzdd(const std::vector<std::uint8_t>& data, char missingChar) {
    std::vector<std::uint8_t> out;
    out.reserve(szdd::kHeaderSize + data.size() + data.size() / szdd::kItemsPerFlagByte + 1);
    writeHeader(out, missingChar, data.size());
    MatchFinder finder(data);
    ItemWriter items(out);
    std::size_t pos = 0;
    Match current = finder.longest(pos);
    while (pos < data.size()) {
        finder.insert(pos);
        // One step of lazy matching: a longer match starting at the next byte wins.
        Match next = finder.longest(pos + 1);
        if (current.length < szdd::kMinMatch || next.length > current.length) {
            items.literal(data[pos]);
            ++pos;
            current = next;
            continue;
        }
        items.match(current);
        for (std::size_t i = 1; i < current.length; ++i) {
            finder.insert(pos + i);
        }
        pos += current.length;
        current = finder.longest(pos);
    }
    return out;
}

std::string compressedName(const std::string& name) {
    if (name.empty()) {
        return "_";
    }
    return name.substr(0, name.size() - 1) + "_";
}
