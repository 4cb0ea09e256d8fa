#pragma once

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
    Other,               // any other failure the system reports
};

// What became of one write: the text is in the file whole, or it is not, for a reason.
class WriteOutcome {
public:
    static WriteOutcome Written() { return WriteOutcome(false, WriteFault::Other, 0); }
    // systemError: the system's error number, kept for a fault without a reason of its own.
    static WriteOutcome Failed(WriteFault fault, int systemError = 0) { return WriteOutcome(true, fault, systemError); }

    bool Succeeded() const { return !m_failed; }
    // Why it failed; asked only of a failure.
    WriteFault Fault() const { return m_fault; }
    int SystemError() const { return m_systemError; }

private:
    WriteOutcome(bool failed, WriteFault fault, int systemError) : m_failed(failed), m_fault(fault), m_systemError(systemError) {}

    bool m_failed;
    WriteFault m_fault;
    int m_systemError;
};

// Why a write failed, as one Russian sentence for the student.
std::string FailureReason(const WriteOutcome& failure);

}  // namespace shell
