// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadOnlyFolder.h"

// <sys/mount.h> must come before <linux/fs.h>, which brings the kernel's own mount constants.
#include <sys/mount.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

// The user "nobody" of Debian and most other systems.
constexpr uid_t OrdinaryUid = 65534;
constexpr gid_t OrdinaryGid = 65534;

// Reads errno itself, so it must be called before another system call can replace the error of the
// one that failed.
std::string errorText(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// setfsuid reports no error; asking with an invalid id changes nothing and tells the current one.
uid_t currentFsuid()
{
    return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1)));
}

} // namespace

const char* describe(ReadOnlyMethod method)
{
    switch (method) {
    case ReadOnlyMethod::ImmutableFolder:
        return "immutable folder (chattr +i)";
    case ReadOnlyMethod::ReadOnlyBindMount:
        return "read-only bind mount";
    case ReadOnlyMethod::OrdinaryUser:
        return "no write permission for an ordinary user (setfsuid)";
    }
    return "unknown method";
}

// GoogleTest builds the test names from these, so they must be unique and hold only letters,
// digits and underscores; the texts of describe() would not do.
const char* shortName(ReadOnlyMethod method)
{
    switch (method) {
    case ReadOnlyMethod::ImmutableFolder:
        return "ImmutableFolder";
    case ReadOnlyMethod::ReadOnlyBindMount:
        return "ReadOnlyBindMount";
    case ReadOnlyMethod::OrdinaryUser:
        return "OrdinaryUser";
    }
    return "Unknown";
}

// The kernel refuses a new file with a different error under each method: EPERM for an immutable
// folder, EROFS for a read-only mount, EACCES for missing permission. The tests compare these
// texts with what a failed save reports.
std::string reasonFor(ReadOnlyMethod method)
{
    switch (method) {
    case ReadOnlyMethod::ImmutableFolder:
        return "Die Operation ist nicht erlaubt";
    case ReadOnlyMethod::ReadOnlyBindMount:
        return "Das Dateisystem ist nur lesbar";
    case ReadOnlyMethod::OrdinaryUser:
        return "Keine Berechtigung";
    }
    return {};
}

// A failure does not throw: active_ stays false and failure_ holds the reason, so the caller must
// ask active() first.
ReadOnlyFolder::ReadOnlyFolder(ReadOnlyMethod method, std::string folder)
    : method_(method)
    , folder_(std::move(folder))
{
    bool applied = false;
    switch (method_) {
    case ReadOnlyMethod::ImmutableFolder:
        applied = makeImmutable();
        break;
    case ReadOnlyMethod::ReadOnlyBindMount:
        applied = bindReadOnly();
        break;
    case ReadOnlyMethod::OrdinaryUser:
        applied = becomeOrdinaryUser();
        break;
    }
    if (!applied) {
        // Takes back whatever a half-finished method did, such as a bind mount whose read-only
        // remount failed; failure_ is left as it was set.
        release();
        return;
    }
    if (!refusesNewFiles()) {
        failure_ = std::string(describe(method_)) + " was applied, but the folder still takes new files";
        release();
        return;
    }
    active_ = true;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    release();
}

bool ReadOnlyFolder::makeImmutable()
{
    // The descriptor stays open after success, because release() clears the attribute through it.
    folderFd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        failure_ = errorText("opening " + folder_);
        return false;
    }
    int flags = 0;
    if (ioctl(folderFd_, FS_IOC_GETFLAGS, &flags) != 0) {
        failure_ = errorText("reading the folder's attributes (FS_IOC_GETFLAGS)");
        return false;
    }
    // Adds the bit to the flags just read, so the folder's other attributes survive.
    flags |= FS_IMMUTABLE_FL;
    if (ioctl(folderFd_, FS_IOC_SETFLAGS, &flags) != 0) {
        failure_ = errorText("setting the immutable attribute (FS_IOC_SETFLAGS)");
        return false;
    }
    immutable_ = true;
    return true;
}

bool ReadOnlyFolder::bindReadOnly()
{
    // A mount namespace of the test's own keeps the mount away from the rest of the machine and
    // takes it down with the process, should the test die before it unmounts. Where no namespace
    // can be made, the mount goes into the current one and release() alone takes it down.
    if (unshare(CLONE_NEWNS) == 0)
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);

    if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        failure_ = errorText("bind-mounting the folder onto itself");
        return false;
    }
    // Set before the remount, so that release() also unmounts when the next step fails.
    mounted_ = true;
    // A bind mount ignores MS_RDONLY when it is created, so it takes this second call. MS_BIND
    // beside MS_REMOUNT limits the change to this mount and leaves the file system under it
    // writable.
    if (mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        failure_ = errorText("remounting the bind mount read-only");
        return false;
    }
    return true;
}

bool ReadOnlyFolder::becomeOrdinaryUser()
{
    if (getuid() != 0 || currentFsuid() != 0) {
        failure_ = "the test does not run as root, so it cannot take another user's identity";
        return false;
    }
    const std::string parent = std::filesystem::path(folder_).parent_path().string();
    struct stat folderStat {};
    struct stat parentStat {};
    if (stat(folder_.c_str(), &folderStat) != 0 || stat(parent.c_str(), &parentStat) != 0) {
        failure_ = errorText("looking at the folder");
        return false;
    }
    // Drops the file type and keeps the bits chmod takes: 040755 becomes 0755.
    folderMode_ = folderStat.st_mode & 07777;
    parentMode_ = parentStat.st_mode & 07777;
    // The user must reach the folder; the test's temporary folder is its owner's only.
    ordinaryUser_ = true;
    // A parent of mode 0700 becomes 0701, which lets the user pass through but not list it. 0555
    // lets the folder be read and entered, not written.
    if (chmod(parent.c_str(), parentMode_ | S_IXOTH) != 0 || chmod(folder_.c_str(), 0555) != 0) {
        failure_ = errorText("changing the folder's permissions");
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        struct stat fileStat {};
        const std::string path = entry.path().string();
        if (stat(path.c_str(), &fileStat) != 0) {
            failure_ = errorText("looking at " + path);
            return false;
        }
        // Noted before the chown, so release() can give back every file changed so far if a later
        // one fails.
        owners_.push_back({path, fileStat.st_uid, fileStat.st_gid});
        if (chown(path.c_str(), OrdinaryUid, OrdinaryGid) != 0) {
            failure_ = errorText("giving " + path + " to the ordinary user");
            return false;
        }
    }
    // Must follow the chmod and chown calls: leaving file system uid 0 drops the capabilities they
    // need, and with them root's power to ignore the 0555 mode.
    setfsgid(OrdinaryGid);
    setfsuid(OrdinaryUid);
    if (currentFsuid() != OrdinaryUid) {
        failure_ = "setfsuid could not take the ordinary user's identity";
        return false;
    }
    return true;
}

bool ReadOnlyFolder::refusesNewFiles() const
{
    const std::string probe = folder_ + "/.write-probe";
    // O_EXCL keeps the probe from opening, and then deleting, a file that already has this name.
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    close(fd);
    unlink(probe.c_str());
    return false;
}

// Each block runs only while its own flag is set and clears it only on success, so a second call,
// or the destructor's, retries just what is left.
bool ReadOnlyFolder::release()
{
    bool writable = true;
    if (immutable_) {
        int flags = 0;
        if (ioctl(folderFd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            immutable_ = ioctl(folderFd_, FS_IOC_SETFLAGS, &flags) != 0;
        }
        writable = writable && !immutable_;
    }
    // While the attribute is still set the descriptor is kept for another try.
    if (folderFd_ >= 0 && !immutable_) {
        close(folderFd_);
        folderFd_ = -1;
    }
    if (mounted_) {
        // The plain unmount fails while something in the mount is in use; MNT_DETACH then takes it
        // out of the tree at once. The flag stays set only if both fail.
        mounted_ = umount2(folder_.c_str(), 0) != 0 && umount2(folder_.c_str(), MNT_DETACH) != 0;
        writable = writable && !mounted_;
    }
    if (ordinaryUser_) {
        // Root's identity comes back first, since the chmod and chown calls below depend on it.
        setfsuid(0);
        setfsgid(0);
        bool restored = currentFsuid() == 0;
        const std::string parent = std::filesystem::path(folder_).parent_path().string();
        // The call stands left of &&, so it runs even when an earlier step failed.
        restored = chmod(folder_.c_str(), folderMode_) == 0 && restored;
        restored = chmod(parent.c_str(), parentMode_) == 0 && restored;
        for (const Owner& owner : owners_)
            restored = chown(owner.path.c_str(), owner.uid, owner.gid) == 0 && restored;
        ordinaryUser_ = !restored;
        if (restored)
            owners_.clear();
        writable = writable && restored;
    }
    active_ = active_ && !writable;
    return writable;
}
