#include "journal_file.h"

#include "text_decoding.h"
#include "shell/core/translation.h"

#include <cerrno>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records {

namespace {

constexpr std::size_t kChunk = 1 << 20;
// No line of a journal is longer: a lab takes at most 32,767 characters in a field, and a
// record has a few fields. Of a longer line only the start is held.
constexpr std::size_t kLongestLine = 1 << 20;
constexpr std::size_t kKeptBytes = 64;

// Reads up to `length` bytes at `offset`; returns how many were read, or -1.
ssize_t ReadAt(int descriptor, char* into, std::size_t length, std::uint64_t offset)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = pread(descriptor, into + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

class Descriptor {
public:
    explicit Descriptor(const std::filesystem::path& path)
        : m_fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

std::int64_t ModifiedNanoseconds(const struct ::stat& status)
{
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

// Why a file cannot be read, in Russian for the usual reasons, else in the system's words
// (safe on the refresh's threads, as strerror is not).
std::string SystemMessage(int error)
{
    switch (error) {
    case ENOENT: return QT_TRANSLATE_NOOP("Journal", "его нет, или ссылка ведёт в никуда");
    case EACCES:
    case EPERM: return QT_TRANSLATE_NOOP("Journal", "нет прав на чтение");
    case ELOOP: return QT_TRANSLATE_NOOP("Journal", "символические ссылки ведут по кругу");
    case EIO: return QT_TRANSLATE_NOOP("Journal", "ошибка чтения с диска");
    default: return std::error_code(error, std::generic_category()).message();
    }
}

}  // namespace

JournalFile::JournalFile(std::filesystem::path path, Lab lab, JournalKind kind)
    : m_path(std::move(path)), m_lab(lab), m_kind(kind), m_reader(std::make_unique<JournalReader>(lab, kind))
{
}

void JournalFile::Restart()
{
    m_reader = std::make_unique<JournalReader>(m_lab, m_kind);
    m_offset = 0;
    m_held.clear();
    m_heldBeyond = 0;
    m_lastBytes.clear();
}

bool JournalFile::SameFileAsBefore(int descriptor, const struct ::stat& status) const
{
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (status.st_dev != m_device || status.st_ino != m_inode || size < m_offset)
        return false;
    // Appends make a file longer; one changed in place and no longer was written anew.
    if (size == m_offset && ModifiedNanoseconds(status) != m_modified)
        return false;
    std::string before(m_lastBytes.size(), '\0');
    const ssize_t got = ReadAt(descriptor, before.data(), before.size(), m_offset - m_lastBytes.size());
    return got == static_cast<ssize_t>(before.size()) && before == m_lastBytes;
}

JournalChange JournalFile::Refresh()
{
    return Read(nullptr);
}

void JournalFile::ReadThrough(const BlockTaker& take)
{
    Read(&take);
}

void JournalFile::Forget()
{
    Restart();
    m_problem.reset();
}

JournalChange JournalFile::Read(const BlockTaker* take)
{
    JournalChange change;
    const auto fail = [&](std::string reason) {
        const bool had = m_offset > 0 || !m_reader->Blocks().empty() || !m_reader->Unread().empty();
        const bool same = m_problem && m_problem->reason == reason && !had;
        if (had)
            Restart();
        m_problem = UnreadLine{.text = m_path.string(), .reason = std::move(reason)};
        change.changed = change.reread = !same;
        return change;
    };
    Descriptor file(m_path);
    if (file.Get() < 0)
        return fail(std::string(QT_TRANSLATE_NOOP("Journal", "файл не открывается")) + ": " + SystemMessage(errno));
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        return fail(std::string(QT_TRANSLATE_NOOP("Journal", "файл не читается")) + ": " + SystemMessage(errno));
    if (!S_ISREG(status.st_mode))
        return fail(S_ISDIR(status.st_mode) ? QT_TRANSLATE_NOOP("Journal", "на месте журнала папка") : QT_TRANSLATE_NOOP("Journal", "на месте журнала не обычный файл"));
    if (m_problem) {
        m_problem.reset();
        change.changed = true;
    }
    if (m_offset > 0 && !SameFileAsBefore(file.Get(), status)) {
        Restart();
        change.changed = change.reread = true;
    }
    m_device = status.st_dev;
    m_inode = status.st_ino;
    m_modified = ModifiedNanoseconds(status);
    const std::size_t blocksBefore = m_reader->Blocks().size();
    const std::size_t unreadBefore = m_reader->Unread().size();
    const auto size = static_cast<std::uint64_t>(status.st_size);
    std::string chunk;
    while (m_offset < size) {
        chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size - m_offset)));
        const ssize_t got = ReadAt(file.Get(), chunk.data(), chunk.size(), m_offset);
        if (got < 0)
            return fail(std::string(QT_TRANSLATE_NOOP("Journal", "файл не читается")) + ": " + SystemMessage(errno));
        if (got == 0)
            break;
        chunk.resize(static_cast<std::size_t>(got));
        Feed(chunk);
        m_offset += chunk.size();
        m_lastBytes = (m_lastBytes + chunk).substr(std::max(m_lastBytes.size() + chunk.size(), kKeptBytes) - kKeptBytes);
        change.changed = true;
        if (take)
            m_reader->HandOverBlocks(false, *take);
    }
    if (take)
        m_reader->HandOverBlocks(true, *take);
    m_reader->CheckChangedBlocks();
    if (!change.reread)
        change.firstBlock = blocksBefore == 0 ? 0 : blocksBefore - 1;
    change.changed |= m_reader->Blocks().size() != blocksBefore || m_reader->Unread().size() != unreadBefore;
    return change;
}

void JournalFile::Feed(std::string_view chunk)
{
    std::uint64_t lineStart = m_offset - HeldBytes();
    for (;;) {
        const std::size_t feed = chunk.find('\n');
        if (feed == std::string_view::npos) {
            const std::size_t room = kLongestLine - std::min(kLongestLine, m_held.size());
            m_held.append(chunk.substr(0, room));
            m_heldBeyond += chunk.size() - std::min(chunk.size(), room);
            return;
        }
        const std::uint64_t length = HeldBytes() + feed + 1;
        EndLine(chunk.substr(0, feed), lineStart, length);
        lineStart += length;
        chunk.remove_prefix(feed + 1);
    }
}

void JournalFile::EndLine(std::string_view rest, std::uint64_t lineStart, std::uint64_t length)
{
    if (length - 1 > kLongestLine) {
        m_held.append(rest.substr(0, kLongestLine - std::min(kLongestLine, m_held.size())));
        m_reader->OverlongLine(m_held, lineStart, length);
    } else if (m_held.empty()) {
        m_reader->Line(rest, lineStart, length);
    } else {
        m_held.append(rest);
        m_reader->Line(m_held, lineStart, length);
    }
    m_held.clear();
    m_heldBeyond = 0;
}

std::vector<UnreadLine> JournalFile::Unread() const
{
    std::vector<UnreadLine> lines;
    if (m_problem)
        lines.push_back(*m_problem);
    lines.insert(lines.end(), m_reader->Unread().begin(), m_reader->Unread().end());
    return lines;
}

std::optional<UnreadLine> JournalFile::HeldLine() const
{
    if (m_held.empty())
        return std::nullopt;
    return UnreadLine{.line = m_reader->Lines() + 1,
                      .offset = m_offset - HeldBytes(),
                      .length = HeldBytes(),
                      .text = Shortened(DecodeJournalLine(m_held), 240),
                      .reason = QT_TRANSLATE_NOOP("Journal", "строка не окончена: нет конца строки")};
}

}  // namespace records
