#pragma once

#include "write_outcome.h"

#include <chrono>
#include <optional>
#include <string>

namespace shell {

// Who holds a share lock: the computer, its process and when it took the lock (seconds of
// the calendar), one line "host pid time" in the lock file.
struct LockNote {
    std::string host;
    long long pid = 0;
    long long time = 0;

    bool operator==(const LockNote&) const = default;
};

std::string FormatLockNote(const LockNote& note);
std::optional<LockNote> ParseLockNote(const std::string& text);

// The note of this process, now.
LockNote OwnLockNote();

// The lock a writer takes beside its file so that every client of a share sees it: a file of
// its own, `<file>.lock`, made by an exclusive create. A share mounted through FUSE (sshfs,
// the desktop's own server folders) keeps flock to one client; an exclusive create goes to
// the server and only one client wins it. The lock is let go of by removing the file when
// the ShareLock ends.
//
// A lock left behind by a computer that crashed is broken only when it is clearly stale: its
// process is gone on this very computer, or it has been held kStaleAfter by both the time it
// names and the file's own time (a save takes milliseconds; two clocks must both be wrong to
// break a live one). Breaking goes through a second file, `<file>.lock.break`, made by an
// exclusive create too: under it the lock is read again and removed only when it is still the
// one judged stale, so two computers breaking at once never remove a lock taken meanwhile.
class ShareLock {
public:
    static constexpr std::chrono::seconds kStaleAfter{30};

    ShareLock() = default;
    ~ShareLock() { Release(); }
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;

    // Tries once, without waiting, to take the lock of the file `fileName` in the folder open
    // as `folder` (a descriptor). FileBusy while another writer holds it; LockNotMade when the
    // lock file cannot be made at all; ShareLost when the share does not answer.
    WriteOutcome Take(int folder, const std::string& fileName);
    // Removes the lock file, if this holds it.
    void Release();

    static std::string LockName(const std::string& fileName) { return fileName + ".lock"; }
    static std::string BreakerName(const std::string& fileName) { return fileName + ".lock.break"; }

    // Removes the lock `lockName` in `folder` when it still holds the text `seenText` and is
    // stale, holding the breaker `breakerName` meanwhile; true when it was removed.
    static bool BreakStale(int folder, const std::string& lockName, const std::string& breakerName, const std::string& seenText);

private:
    int m_folder = -1;  // not owned: the writer keeps the folder open while it holds the lock
    std::string m_name;
};

}  // namespace shell
