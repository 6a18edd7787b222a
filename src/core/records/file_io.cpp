#include "core/records/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/records/fnv_hash.h"

namespace file_io {
namespace {

// The kernel's limit on one name in a folder, and the links followed before giving up.
constexpr std::size_t kMaxNameBytes = NAME_MAX;
constexpr int kMaxLinkHops = 40;
// A temporary is the target's name, this, and a few random characters.
constexpr const char* kTempMarker = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;
constexpr int kTempNameAttempts = 100;
constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

std::string systemReason(int code = errno) {
    return std::strerror(code);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_;
};

std::string notAFileReason(mode_t mode) {
    return S_ISDIR(mode) ? "is a folder, not a file" : "is not a regular file";
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool flushToDisk(int fd, Durability durability) {
    if (durability == Durability::Synced) {
        return ::fsync(fd) == 0;
    }
    // Asks the kernel to start writing the pages now; it does not wait for them.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

// The file a path finally names: symbolic links are followed, relative ones from the folder
// that holds them, so a save replaces the link's target and keeps the link. False with the
// reason in errno when the links cannot be followed.
bool finalTarget(const std::string& path, std::string& target) {
    std::filesystem::path p = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = p.string();
            return true;
        }
        std::array<char, PATH_MAX> link{};
        ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            errno = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        std::filesystem::path next(std::string(link.data(), static_cast<std::size_t>(n)));
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    errno = ELOOP;
    return false;
}

// The temporaries of one target share this prefix; it is cut so that a long name still
// leaves room for the marker and the random characters.
std::string tempPrefix(const std::string& base) {
    std::size_t room = kMaxNameBytes - std::strlen(kTempMarker) - kTempRandomChars;
    return base.substr(0, room) + kTempMarker;
}

bool isTempOf(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kTempRandomChars || name.compare(0, prefix.size(), prefix)) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) {
            return false;
        }
    }
    return true;
}

constexpr std::string_view kTempChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The temporary a save of this target tries first: always the same for the same name, so
// that the next save finds one a crash left without reading the folder.
std::string usualTempName(const std::string& base) {
    std::uint64_t hash = fnv1aHash(base);
    std::string name = tempPrefix(base);
    for (std::size_t i = 0; i < kTempRandomChars; ++i, hash /= kTempChars.size()) {
        name += kTempChars[hash % kTempChars.size()];
    }
    return name;
}

// The names a temporary tries in turn: the usual one, then random ones, for a save that
// finds the usual name held by another save running at the same moment.
std::string tempNameFor(const std::string& base, int attempt) {
    if (attempt == 0) {
        return usualTempName(base);
    }
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kTempChars.size() - 1);
    std::string name = tempPrefix(base);
    for (std::size_t i = 0; i < kTempRandomChars; ++i) {
        name += kTempChars[pick(random)];
    }
    return name;
}

// Removes a temporary a crashed save left, unless a live save holds its lock.
void removeIfAbandoned(int dirFd, const std::string& name) {
    Descriptor leftover(
        ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (leftover.valid() && ::flock(leftover.get(), LOCK_EX | LOCK_NB) == 0) {
        ::unlinkat(dirFd, name.c_str(), 0);
    }
}

// Removes temporaries of this target that a crashed save left behind. A live save holds a
// lock on its temporary for as long as it runs, so only abandoned ones can be locked here.
// The usual name is always looked at; the whole folder, for the rare one that took another
// name, only where the save waits for the disk anyway, as its reading costs time in a full
// folder.
void removeLeftovers(int dirFd, const std::string& base, bool wholeFolder) {
    removeIfAbandoned(dirFd, usualTempName(base));
    if (!wholeFolder) {
        return;
    }
    int scanFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scanFd < 0) {
        return;
    }
    DIR* dir = ::fdopendir(scanFd);
    if (!dir) {
        ::close(scanFd);
        return;
    }
    const std::string prefix = tempPrefix(base);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::string name = entry->d_name; isTempOf(name, prefix)) {
            removeIfAbandoned(dirFd, name);
        }
    }
    ::closedir(dir);
}

// The new content on its way to the target: unnamed while it is written where the file
// system allows, so a crash then leaves nothing behind.
class TempFile {
public:
    TempFile(int dirFd, std::string base) : dirFd_(dirFd), base_(std::move(base)) {}
    ~TempFile() {
        if (!name_.empty()) {
            ::unlinkat(dirFd_, name_.c_str(), 0);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool create() {
#ifdef O_TMPFILE
        fd_.reset(::openat(dirFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kPrivateMode));
        if (fd_.valid()) {
            ::flock(fd_.get(), LOCK_EX);
            return true;
        }
#endif
        return createNamed();
    }
    int fd() const {
        return fd_.get();
    }
    // Hands the open new file to the caller, once it has replaced the target.
    int releaseFd() {
        return fd_.release();
    }

    // Gives the written content a name beside the target, then renames it over the target.
    bool replace(const std::string& base) {
        if (name_.empty() && !linkUnnamed()) {
            return false;
        }
        if (::renameat(dirFd_, name_.c_str(), dirFd_, base.c_str()) != 0) {
            return false;
        }
        name_.clear();
        return true;
    }

private:
    bool createNamed() {
        for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
            std::string name = tempNameFor(base_, attempt);
            fd_.reset(::openat(dirFd_, name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateMode));
            if (fd_.valid()) {
                name_ = name;
                ::flock(fd_.get(), LOCK_EX);
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    bool linkUnnamed() {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
        for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
            std::string name = tempNameFor(base_, attempt);
            // Through /proc for everyone; the empty path where /proc is missing needs rights.
            if (::linkat(AT_FDCWD, self.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
                (errno == ENOENT &&
                 ::linkat(fd_.get(), "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0)) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    int dirFd_;
    std::string base_;
    Descriptor fd_;
    std::string name_;  // empty while the content has no name
};

// The mode the new file gets: the old file's, or what a new file gets by the umask; an
// executable one may also be run by those who may read it.
mode_t newFileMode(const struct stat* old, bool executable) {
    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    return executable ? mode | (mode & 0444) >> 2 : mode;
}

// Refuses what a save must not replace: a folder, a device, a FIFO, a write-protected file.
// Returns the reason, or an empty text.
std::string notReplaceable(const struct stat& st, int& errorNumber) {
    if (S_ISDIR(st.st_mode)) {
        errorNumber = EISDIR;
        return systemReason(EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        errorNumber = EINVAL;
        return "it is not a regular file";
    }
    if ((st.st_mode & kWriteBits) == 0) {
        errorNumber = EACCES;
        return "the file is write-protected";
    }
    return {};
}

}  // namespace

InputFile::~InputFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool InputFile::open(const std::string& path, ReadLimit limit, std::string& error) {
    // Checked before opening, so a FIFO or a device is never opened at all.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot open " + path + ": " + systemReason();
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + " " + notAFileReason(st.st_mode);
        return false;
    }
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        error = "cannot open " + path + ": " + systemReason();
        return false;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + " " + notAFileReason(st.st_mode);
        return false;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > limit.maxBytes) {
        error = path + " is too large to be a " + limit.kind + " (" + std::to_string(st.st_size) +
                " bytes)";
        return false;
    }
    fd_ = fd.release();
    size_ = static_cast<std::size_t>(st.st_size);
    done_ = 0;
    return true;
}

bool InputFile::read(std::uint8_t* out, std::size_t count, std::size_t& got) {
    got = 0;
    count = std::min(count, size_ - done_);
    while (got < count) {
        ssize_t n = ::read(fd_, out + got, count - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;  // the file shrank since it was measured
        }
        got += static_cast<std::size_t>(n);
    }
    done_ += got;
    return true;
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
              ReadLimit limit) {
    bytes.clear();
    InputFile file;
    if (!file.open(path, limit, error)) {
        return false;
    }
    bytes.resize(file.size());
    std::size_t got = 0;
    if (!file.read(bytes.data(), bytes.size(), got)) {
        error = "cannot read " + path + ": " + systemReason();
        bytes.clear();
        return false;
    }
    bytes.resize(got);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error, Durability durability) {
    WriteOutcome outcome = writeFileAtomically(path, bytes, WriteOptions{.durability = durability});
    error = outcome.error;
    return outcome.stage == WriteStage::kDone;
}

bool writeFileAtomicallyLocked(const std::string& path, const std::vector<std::uint8_t>& bytes,
                               std::string& error, int& lockedFd) {
    WriteOutcome outcome = writeFileAtomically(path, bytes, WriteOptions{.lockedFd = &lockedFd});
    error = outcome.error;
    return outcome.stage == WriteStage::kDone;
}

WriteOutcome writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 const WriteOptions& options) {
    WriteOutcome outcome;
    auto fail = [&](WriteStage stage, int errorNumber, const std::string& reason) {
        outcome.stage = stage;
        outcome.errorNumber = errorNumber;
        outcome.error = (stage == WriteStage::kCreate ? "cannot create " : "cannot write ") + path +
                        ": " + reason;
        return outcome;
    };
    auto failWithErrno = [&](WriteStage stage) {
        const int errorNumber = errno;
        return fail(stage, errorNumber, systemReason(errorNumber));
    };
    std::string target;
    if (!finalTarget(path, target)) {
        return failWithErrno(WriteStage::kCreate);
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    int refusal = 0;
    if (const std::string reason = exists ? notReplaceable(old, refusal) : std::string();
        !reason.empty()) {
        return fail(WriteStage::kCreate, refusal, reason);
    }
    std::filesystem::path where(target);
    const std::string base = where.filename().string();
    const std::string dir = where.has_parent_path() ? where.parent_path().string() : ".";
    Descriptor dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd.valid()) {
        dirFd.reset(::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!dirFd.valid()) {
        return failWithErrno(WriteStage::kCreate);
    }
    removeLeftovers(dirFd.get(), base, options.durability == Durability::Synced);

    TempFile temp(dirFd.get(), base);
    if (!temp.create()) {
        return failWithErrno(WriteStage::kCreate);
    }
    // Once the bytes are flushed, closing cannot lose them.
    if (!writeAll(temp.fd(), bytes) || !flushToDisk(temp.fd(), options.durability) ||
        (options.lockedFd != nullptr && ::flock(temp.fd(), LOCK_EX | LOCK_NB) != 0) ||
        ::fchmod(temp.fd(), newFileMode(exists ? &old : nullptr, options.executable)) != 0) {
        return failWithErrno(WriteStage::kWrite);
    }
    if (!temp.replace(base)) {
        return failWithErrno(WriteStage::kReplace);
    }
    if (options.durability == Durability::Synced) {
        ::fsync(dirFd.get());  // the rename itself reaches the disk with the folder
    }
    if (options.lockedFd != nullptr) {
        *options.lockedFd = temp.releaseFd();
    }
    return outcome;
}

}  // namespace file_io
