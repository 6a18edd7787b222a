#include "core/records/team.h"

#include "core/records/byte_reader.h"
#include "core/records/byte_writer.h"
#include "core/records/file_io.h"
#include "core/records/name_field_decoder.h"
#include "core/records/name_field_encoder.h"
#include "core/records/record_limits.h"
#include "core/records/text_codec.h"

using record_limits::kPathWidth;
using record_limits::kTextWidth;

bool Team::keepsLogoPath(const std::string& path) {
    return text_codec::fitsTextField(path, record_limits::kMaxPathChars);
}

bool Team::writeBlock(ByteWriter& out, const std::string& storedPath, std::string& error) const {
    NameFieldEncoder names;
    return writeBlock(out, storedPath, error, names);
}

bool Team::readBlock(ByteReader& in, std::string* storedPath, std::string& error) {
    NameFieldDecoder names;
    return readBlock(in, storedPath, error, names);
}

bool Team::writeBlock(ByteWriter& out, const std::string& storedPath, std::string& error,
                      NameFieldEncoder& names) const {
    if (roster.playerCount() > record_limits::kMaxCount) {
        error = "the roster of " + teamName + " has more players than a file can hold";
        return false;
    }
    out.writeText(storedPath, kPathWidth);
    out.writeText(teamName, kTextWidth);
    out.writeText(coach, kTextWidth);
    out.writeText(assistant, kTextWidth);
    out.writeText(reserved, kTextWidth);
    out.writeText(logoFile, kPathWidth);
    out.writeInt16(logoMode);
    out.writeInt16(logoFade);
    out.writeInt16(static_cast<std::int16_t>(roster.playerCount()));
    for (const Player& p : roster.players) {
        p.write(out, names);
    }
    return true;
}

bool Team::readBlock(ByteReader& in, std::string* storedPath, std::string& error,
                     NameFieldDecoder& names) {
    roster.players.clear();
    std::string path = in.readText(kPathWidth);
    teamName = in.readText(kTextWidth);
    coach = in.readText(kTextWidth);
    assistant = in.readText(kTextWidth);
    reserved = in.readText(kTextWidth);
    logoFile = in.readText(kPathWidth);
    logoMode = in.readInt16();
    logoFade = in.readInt16();
    std::int16_t count = in.readInt16();
    if (in.failed()) {
        error = "the team data is cut short";
        return false;
    }
    if (count < 0 || static_cast<std::size_t>(count) * Player::kRecordSize > in.remaining()) {
        error = "the team's player count (" + std::to_string(count) +
                ") does not match the file's size";
        return false;
    }
    roster.players.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        roster.players.push_back(Player::read(in, names));
    }
    if (storedPath) {
        *storedPath = path;
    }
    return true;
}

bool Team::toBytes(std::vector<std::uint8_t>& bytes, std::string& error) const {
    ByteWriter out;
    if (!writeBlock(out, fileName, error)) {
        return false;
    }
    bytes = out.take();
    return true;
}

bool Team::fromBytes(const std::vector<std::uint8_t>& bytes, std::string& error) {
    ByteReader in(bytes);
    Team loaded;
    if (!loaded.readBlock(in, nullptr, error)) {
        return false;
    }
    loaded.fileName = fileName;
    *this = std::move(loaded);
    return true;
}

bool Team::load(const std::string& path, std::string* error) {
    *this = Team{};
    fileName = path;
    std::string reason;
    std::vector<std::uint8_t> bytes;
    if (!file_io::readFile(path, bytes, reason, {kMaxFileSize, "team file"})) {
        if (error) {
            *error = reason;
        }
        return false;
    }
    if (!fromBytes(bytes, reason)) {
        if (error) {
            *error = path + " is damaged: " + reason;
        }
        return false;
    }
    return true;
}

bool Team::save(const std::string& path, std::string* error) {
    fileName = path;
    std::string reason;
    std::vector<std::uint8_t> bytes;
    bool ok = toBytes(bytes, reason) && file_io::writeFileAtomically(path, bytes, reason);
    if (!ok && error) {
        *error = reason;
    }
    return ok;
}
