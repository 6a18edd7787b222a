#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>

// Files of another user, for the tests of what the program keeps for itself. Only root can give
// a file away; elsewhere the tests that need a second owner skip.
namespace another_user {

// nobody
constexpr uid_t kUid = 65534;
constexpr gid_t kGid = 65534;

inline bool available() {
    return ::geteuid() == 0;
}

// Gives path itself (a link, not what it names) to the other user.
inline bool giveAway(const std::string& path) {
    return ::lchown(path.c_str(), kUid, kGid) == 0;
}

inline uid_t ownerOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
}

}  // namespace another_user
