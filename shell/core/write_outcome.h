#pragma once

#include "translation.h"

#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// Why a text could not be written to its file.
enum class WriteFault {
    DiskFull,            // no room left on the disk, or the file may grow no more
    NoPermission,        // this user may not write the file or its folder
    ReadOnlyFileSystem,  // the disk holding it is mounted for reading only
    FileBusy,            // another program holds the file's lock
    NotOrdinaryFile,     // a folder, FIFO, device or symbolic link at the file's place or on its way
    FolderNotMade,       // a folder on the file's way is missing and cannot be made
    ShareLost,           // the network folder holding it stopped answering, or was taken away
    AppendRefused,       // the network folder opens its files but will not append to them
    LockNotMade,         // the lock file beside it, which computers sharing it take turns by, cannot be made
    Interleaved,         // another writer's bytes came into the file in the middle of the text
    Other,               // any other failure the system reports
};

// What became of one write: the text is in the file whole, or it is not, for a reason.
class WriteOutcome {
public:
    static WriteOutcome Written() { return WriteOutcome(false, WriteFault::Other, 0); }
    // systemError: the system's error number, kept for a fault without a reason of its own.
    static WriteOutcome Failed(WriteFault fault, int systemError = 0) { return WriteOutcome(true, fault, systemError); }
    // A failure after the text was sent to the file, whose answer was lost: the text may be
    // in the file nevertheless, beginning at byte `at`.
    static WriteOutcome FailedUnsure(WriteFault fault, std::uint64_t at, int systemError = 0)
    {
        WriteOutcome outcome(true, fault, systemError);
        outcome.m_unsureAt = at;
        return outcome;
    }

    bool Succeeded() const { return !m_failed; }
    // Why it failed; asked only of a failure.
    WriteFault Fault() const { return m_fault; }
    int SystemError() const { return m_systemError; }
    // Where the text may stand whole although the write failed (FailedUnsure).
    std::optional<std::uint64_t> UnsureAt() const { return m_unsureAt; }

private:
    WriteOutcome(bool failed, WriteFault fault, int systemError) : m_failed(failed), m_fault(fault), m_systemError(systemError) {}

    bool m_failed;
    WriteFault m_fault;
    int m_systemError;
    std::optional<std::uint64_t> m_unsureAt;
};

// Why a write failed, as one sentence for the student: Russian, or in the language `translation`
// gives (the context "Lab").
std::string FailureReason(const WriteOutcome& failure, const Translate& translation = Untranslated);

}  // namespace shell
