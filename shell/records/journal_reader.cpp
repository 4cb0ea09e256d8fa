#include "journal_reader.h"

#include "lab_formats.h"
#include "record_checks.h"
#include "text_decoding.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace records {

namespace {

constexpr std::string_view kGroupWord = ", группа ";
constexpr std::string_view kSeriesBegun = "Опыт начат, ";
constexpr std::string_view kSeriesEnded = "Опыт окончен, ";
// Unread lines show at most this much of their text.
constexpr std::size_t kShownBytes = 240;

bool ReadNumber(std::string_view& text, char stop, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (stop == '\0')
        return true;
    if (stop == ' ') {
        if (text.empty() || text.front() != ' ')
            return false;
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        return true;
    }
    if (text.empty() || text.front() != stop)
        return false;
    text.remove_prefix(1);
    return true;
}

bool IsSeparator(std::string_view text)
{
    return text.size() >= 10 && text.find_first_not_of('-') == std::string_view::npos;
}

}  // namespace

std::optional<DateTime> ParseJournalDate(std::string_view text)
{
    DateTime t;
    const bool read = ReadNumber(text, '/', t.year) && ReadNumber(text, '/', t.month) && ReadNumber(text, ' ', t.day) &&
                      ReadNumber(text, ':', t.hour) && ReadNumber(text, ':', t.minute) && ReadNumber(text, '\0', t.second);
    const bool plausible = t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0 && t.hour <= 23 &&
                           t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60 && t.year >= 1900 && t.year <= 9999;
    if (!read || !text.empty() || !plausible)
        return std::nullopt;
    return t;
}

void JournalReader::Line(std::string_view bytes, std::uint64_t offset, std::uint64_t length)
{
    ++m_lines;
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.remove_suffix(1);
    std::string_view reason;
    if (HoldsControlCharacters(bytes)) {
        reason = QT_TRANSLATE_NOOP("Journal", "в строке нулевые или управляющие символы");
    } else {
        // Records are plain ASCII: only a line beyond it needs decoding.
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const std::string decoded = ascii ? std::string() : DecodeJournalLine(bytes);
        const std::string_view text = ascii ? bytes : std::string_view(decoded);
        if (m_kind == JournalKind::Results)
            ResultsLine(text, reason);
        else
            PellimLine(text, reason);
    }
    if (reason.empty()) {
        m_bytesRead += length;
        return;
    }
    KeepUnread(bytes, offset, length, reason);
}

void JournalReader::OverlongLine(std::string_view firstBytes, std::uint64_t offset, std::uint64_t length)
{
    ++m_lines;
    KeepUnread(firstBytes, offset, length, QT_TRANSLATE_NOOP("Journal", "строка длиннее, чем бывает в журнале"));
}

void JournalReader::KeepUnread(std::string_view bytes, std::uint64_t offset, std::uint64_t length, std::string_view reason)
{
    ++m_unreadCount;
    m_unreadBytes += length;
    if (m_blockOpen)
        ++m_blocks.back().unreadLines;
    if (m_unread.size() >= kKeptUnread)
        return;
    // Only the start of a long line is shown; it is cut before a byte that may continue a
    // UTF-8 character, so that a UTF-8 line is still taken as UTF-8.
    std::size_t start = std::min(bytes.size(), kShownBytes * 2);
    while (start < bytes.size() && start > 0 && (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80)
        --start;
    std::string shown = Shortened(DecodeJournalLine(bytes.substr(0, start)), kShownBytes);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    m_unread.push_back({m_lines, offset, length, std::move(shown), std::string(reason)});
}

void JournalReader::OpenBlock()
{
    m_blocks.emplace_back();
    m_blocks.back().lab = m_lab;
    m_blocks.back().line = m_lines;
    m_blockOpen = true;
}

bool JournalReader::AddRecord(std::string_view text)
{
    Block& block = m_blocks.back();
    if (!AppendRecordFields(m_lab, text, block.recordText))
        return false;
    block.AddRecordLine(m_lines);
    m_unchecked.insert(m_blocks.size() - 1);
    return true;
}

void JournalReader::ResultsLine(std::string_view text, std::string_view& unreadReason)
{
    if (text.empty()) {
        m_blockOpen = false;
        m_expect = Expect::Block;
        return;
    }
    if (LooksLikeRecord(text)) {
        if (!m_blockOpen)
            unreadReason = QT_TRANSLATE_NOOP("Journal", "запись вне блока: перед ней нет заголовка с фамилией и группой");
        else if (!AddRecord(text))
            unreadReason = QT_TRANSLATE_NOOP("Journal", "запись не по образцу журнала этой работы");
        else
            m_expect = Expect::Records;
        return;
    }
    if (m_expect == Expect::Date) {
        if (const auto when = ParseJournalDate(text)) {
            m_blocks.back().when = when;
            m_expect = Expect::Records;
            return;
        }
    }
    const auto group = text.find(kGroupWord);
    if (group != std::string_view::npos) {
        OpenBlock();
        m_blocks.back().surname = std::string(text.substr(0, group));
        m_blocks.back().group = std::string(text.substr(group + kGroupWord.size()));
        m_unchecked.insert(m_blocks.size() - 1);
        m_expect = Expect::Date;
        return;
    }
    unreadReason = ParseJournalDate(text) ? QT_TRANSLATE_NOOP("Journal", "дата вне заголовка блока") : QT_TRANSLATE_NOOP("Journal", "строка не по образцу журнала");
}

void JournalReader::PellimLine(std::string_view text, std::string_view& unreadReason)
{
    if (text.empty() || IsSeparator(text))
        return;
    if (text.starts_with(kSeriesBegun)) {
        if (const auto when = ParseJournalDate(text.substr(kSeriesBegun.size()))) {
            OpenBlock();
            m_blocks.back().when = when;
            m_unchecked.insert(m_blocks.size() - 1);
            return;
        }
    }
    if (text.starts_with(kSeriesEnded) && ParseJournalDate(text.substr(kSeriesEnded.size()))) {
        if (m_blockOpen)
            m_blockOpen = false;
        else
            unreadReason = QT_TRANSLATE_NOOP("Journal", "конец серии без её начала");
        return;
    }
    if (m_blockOpen && AddRecord(text))
        return;
    std::string ignored;
    if (!m_blockOpen && AppendRecordFields(Lab::Pellim, text, ignored)) {
        unreadReason = QT_TRANSLATE_NOOP("Journal", "строка опыта вне серии: перед ней нет строки «Опыт начат»");
        return;
    }
    unreadReason = QT_TRANSLATE_NOOP("Journal", "строка не по образцу журнала опытов");
}

namespace {

CheckedBlock CheckAndNote(Block& block)
{
    CheckedBlock checked = CheckBlock(block);
    block.marks = checked.marks;
    block.outsideExpected = checked.outsideExpected;
    block.result = checked.result;
    return checked;
}

}  // namespace

void JournalReader::CheckChangedBlocks()
{
    for (const std::size_t index : m_unchecked) {
        Block& block = m_blocks[index];
        // A school year of blocks is kept: no room beyond what each holds.
        block.recordText.shrink_to_fit();
        block.Compact();
        CheckAndNote(block);
    }
    m_unchecked.clear();
    m_blocks.shrink_to_fit();
}

void JournalReader::HandOverBlocks(bool all, const BlockTaker& take)
{
    const std::size_t complete = all || m_blocks.empty() ? m_blocks.size() : m_blocks.size() - 1;
    for (std::size_t i = 0; i < complete; ++i)
        take(m_blocks[i], CheckAndNote(m_blocks[i]));
    m_blocks.erase(m_blocks.begin(), m_blocks.begin() + static_cast<std::ptrdiff_t>(complete));
    m_blocks.shrink_to_fit();  // a journal read through keeps no room for the blocks it handed over
    // The block that stays is the first now.
    const bool lastUnchecked = !m_blocks.empty() && m_unchecked.contains(complete);
    m_unchecked.clear();
    if (lastUnchecked)
        m_unchecked.insert(0);
    if (m_blocks.empty())
        m_blockOpen = false;
}

}  // namespace records
