#include <gtest/gtest.h>
#include <mspack.h>

#include <algorithm>
#include <random>

#include "core/setup/install_table.h"
#include "core/setup/szdd_expander.h"
#include "core/setup/szdd_format.h"
#include "core/setup/szdd_packer.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(generator() & 0xFF);
    }
    return bytes;
}

Bytes repeated(const std::string& unit, std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(unit[i % unit.size()]);
    }
    return bytes;
}

// A random block followed by copies of its parts at distances around the window's size.
Bytes farRepeats() {
    Bytes bytes = randomBytes(12000, 7);
    for (std::size_t distance : {4094u, 4095u, 4096u, 4097u, 8000u}) {
        for (std::size_t i = 0; i < 40; ++i) {
            bytes.push_back(bytes[bytes.size() - distance]);
        }
    }
    return bytes;
}

Bytes expandedByMspackFiles(const Bytes& packed) {
    TempDir dir;
    writeBytes(dir.file("in._"), packed);
    msszdd_decompressor* d = mspack_create_szdd_decompressor(nullptr);
    EXPECT_NE(d, nullptr);
    const std::string in = dir.file("in._");
    const std::string out = dir.file("out");
    EXPECT_EQ(d->decompress(d, in.c_str(), out.c_str()), MSPACK_ERR_OK);
    mspack_destroy_szdd_decompressor(d);
    return readBytes(out);
}

struct RoundTrip {
    const char* name;
    Bytes data;
};

class SzddRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SzddRoundTrip, LibmspackExpandsWhatWePack) {
    const Bytes& data = GetParam().data;
    const Bytes packed = packSzdd(data, 'v');
    Bytes expanded;
    std::string error;
    ASSERT_TRUE(expandSzdd(packed, expanded, error)) << error;
    EXPECT_TRUE(expanded == data);
    EXPECT_TRUE(expandedByMspackFiles(packed) == data);
    EXPECT_EQ(szddExpandedLength(packed), data.size());
}

INSTANTIATE_TEST_SUITE_P(Data, SzddRoundTrip,
                         ::testing::Values(RoundTrip{"empty", {}}, RoundTrip{"one_byte", {0x41}},
                                           RoundTrip{"all_byte_values",
                                                     [] {
                                                         Bytes b(256);
                                                         for (int i = 0; i < 256; ++i)
                                                             b[i] = std::uint8_t(i);
                                                         return b;
                                                     }()},
                                           RoundTrip{"random_1mib", randomBytes(1 << 20, 1)},
                                           RoundTrip{"repetitive_text",
                                                     repeated("hoopsheet ", 300000)},
                                           RoundTrip{"one_byte_run", repeated("z", 100000)},
                                           RoundTrip{"blanks", repeated(" ", 5000)},
                                           RoundTrip{"far_repeats", farRepeats()}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(SzddPacker, WritesTheHeaderWithTheMissingLetterAndTheLength) {
    const Bytes packed = packSzdd(Bytes(300, 'x'), 'y');
    ASSERT_GE(packed.size(), szdd::kHeaderSize);
    EXPECT_TRUE(std::equal(szdd::kSignature.begin(), szdd::kSignature.end(), packed.begin()));
    EXPECT_EQ(packed[szdd::kModeOffset], 'A');
    EXPECT_EQ(packed[szdd::kMissingCharOffset], 'y');
    EXPECT_EQ(packed[szdd::kLengthOffset], 300 % 256);
    EXPECT_EQ(packed[szdd::kLengthOffset + 1], 300 / 256);
    EXPECT_EQ(packed[szdd::kLengthOffset + 2], 0);
}

TEST(SzddPacker, CompressesRepetitiveDataAndBarelyGrowsRandomData) {
    const Bytes text = repeated("hoopsheet ", 300000);
    EXPECT_LT(packSzdd(text, 't').size(), text.size() / 6);
    const Bytes noise = randomBytes(1 << 16, 3);
    EXPECT_LE(packSzdd(noise, 'n').size(), szdd::kHeaderSize + noise.size() + noise.size() / 8 + 1);
}

TEST(SzddPacker, CompressedNameReplacesTheLastLetter) {
    EXPECT_EQ(compressedName("hoopsy.wav"), "hoopsy.wa_");
    EXPECT_EQ(compressedName("hoopsy"), "hoops_");
    EXPECT_EQ(compressedName("hshelp.html"), "hshelp.htm_");
}

// The files the distribution really carries.
TEST(SzddRealFiles, EveryFileOfTheTableRoundTrips) {
    for (const InstallEntry& entry : installTable()) {
        std::string path = std::string(HOOPSY_RUNTIME_DIR) + "/" + entry.name;
        if (entry.name == "hoopsy.ini") {
            path = HOOPSY_DEFAULT_SETTINGS;
        }
        const Bytes data = readBytes(path);
        ASSERT_FALSE(data.empty()) << path;
        Bytes expanded;
        std::string error;
        ASSERT_TRUE(expandSzdd(packSzdd(data, entry.name.back()), expanded, error))
            << entry.name << ": " << error;
        EXPECT_TRUE(expanded == data) << entry.name;
    }
}

struct Damage {
    const char* name;
    Bytes (*damage)(Bytes);
};

Bytes truncatedMidData(Bytes b) {
    b.resize(b.size() / 2);
    return b;
}
Bytes headerOnly(Bytes b) {
    b.resize(szdd::kHeaderSize);
    return b;
}
Bytes shortHeader(Bytes b) {
    b.resize(szdd::kHeaderSize - 3);
    return b;
}
Bytes badSignature(Bytes b) {
    b[2] = 'X';
    return b;
}
Bytes lengthTooSmall(Bytes b) {
    b[szdd::kLengthOffset] = static_cast<std::uint8_t>(b[szdd::kLengthOffset] - 1);
    return b;
}
Bytes lengthHuge(Bytes b) {
    b[szdd::kLengthOffset + 3] = 0xFF;
    return b;
}
Bytes garbageAppended(Bytes b) {
    Bytes noise = randomBytes(500, 11);
    b.insert(b.end(), noise.begin(), noise.end());
    return b;
}
Bytes empty(Bytes) {
    return {};
}

class SzddDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SzddDamage, IsRefusedWithAReason) {
    const Bytes good = packSzdd(repeated("The quick brown fox. ", 2000), 'x');
    Bytes expanded = {1, 2, 3};
    std::string error;
    EXPECT_FALSE(expandSzdd(GetParam().damage(good), expanded, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(expanded.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SzddDamage,
    ::testing::Values(Damage{"truncated", truncatedMidData}, Damage{"header_only", headerOnly},
                      Damage{"short_header", shortHeader}, Damage{"bad_signature", badSignature},
                      Damage{"length_too_small", lengthTooSmall}, Damage{"length_huge", lengthHuge},
                      Damage{"garbage_appended", garbageAppended}, Damage{"empty", empty}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SzddDamage, EveryCutOfASmallFileIsHandled) {
    const Bytes data = repeated("abcab cab", 700);
    const Bytes good = packSzdd(data, 'x');
    for (std::size_t size = 0; size < good.size(); ++size) {
        Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        Bytes expanded;
        std::string error;
        EXPECT_FALSE(expandSzdd(cut, expanded, error)) << size;
    }
}

TEST(SzddDamage, RandomBytesAfterAGoodHeaderNeverCrash) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        Bytes bytes = packSzdd(Bytes(64, 'q'), 'q');
        bytes.resize(szdd::kHeaderSize);
        Bytes noise = randomBytes(seed * 7, seed);
        bytes.insert(bytes.end(), noise.begin(), noise.end());
        Bytes expanded;
        std::string error;
        if (expandSzdd(bytes, expanded, error)) {
            EXPECT_EQ(expanded.size(), 64u);
        }
    }
}

}  // namespace
