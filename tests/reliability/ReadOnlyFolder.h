// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a folder read-only for the lifetime of the object, in a way that holds even for root,
// who ignores permission bits; the folder is writable again at release() or destruction, also
// when a test fails halfway.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <sys/types.h>

enum class ReadOnlyMethod {
    // The folder gets the immutable attribute (ext4, xfs, btrfs; needs CAP_LINUX_IMMUTABLE): no
    // file can be created, renamed or removed in it. The files in it stay writable in place.
    ImmutableFolder,
    // The folder is bind-mounted read-only onto itself (needs CAP_SYS_ADMIN): neither the folder
    // nor its files can be written. The mount lives in a mount namespace of the test's own.
    ReadOnlyBindMount,
    // The way a player meets it: the folder loses its write permission and the test's thread
    // touches files as an ordinary user (setfsuid; needs CAP_SETUID), to whom the files in it
    // belong, so they stay writable in place while nothing can be created in the folder.
    OrdinaryUser,
};

const char* describe(ReadOnlyMethod method);

// The method's short name, for test names and messages.
const char* shortName(ReadOnlyMethod method);

// Why a file cannot be written in a folder made read-only so, as the player is told (German, in
// Windows-1252).
std::string reasonFor(ReadOnlyMethod method);

inline void PrintTo(ReadOnlyMethod method, std::ostream* os)
{
    *os << shortName(method);
}

class ReadOnlyFolder {
public:
    ReadOnlyFolder(ReadOnlyMethod method, std::string folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // True when the folder is read-only: the method was applied and a file could not be created.
    bool active() const { return active_; }
    // Why the folder could not be made read-only.
    const std::string& failure() const { return failure_; }

    // Makes the folder writable again; true when it is (also when it never was read-only).
    bool release();

private:
    bool makeImmutable();
    bool bindReadOnly();
    bool becomeOrdinaryUser();
    bool refusesNewFiles() const;

    ReadOnlyMethod method_;
    std::string folder_;
    int folderFd_ = -1;
    bool immutable_ = false;
    bool mounted_ = false;
    struct Owner {
        std::string path;
        uid_t uid;
        gid_t gid;
    };
    bool ordinaryUser_ = false;
    mode_t folderMode_ = 0;
    mode_t parentMode_ = 0;
    std::vector<Owner> owners_;
    bool active_ = false;
    std::string failure_;
};
