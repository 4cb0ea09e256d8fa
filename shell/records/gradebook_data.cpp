#include "gradebook_data.h"

#include "name_folding.h"
#include "window_text.h"

#include <algorithm>

namespace records {

namespace {

constexpr std::string_view kFirstLine = "fizlab-journal: ведомость 1";
constexpr std::string_view kStudentLine = "студент";
constexpr std::string_view kMarkLine = "оценка";

std::string Escaped(std::string_view field)
{
    std::string text;
    for (const char c : field) {
        if (c == '\\')
            text += "\\\\";
        else if (c == '\t')
            text += "\\t";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\r')
            text += "\\r";
        else
            text += c;
    }
    return text;
}

std::vector<std::string> Fields(std::string_view line)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string Line(std::initializer_list<std::string_view> fields)
{
    std::string line;
    for (const std::string_view field : fields) {
        if (!line.empty())
            line += '\t';
        line += Escaped(field);
    }
    return line + '\n';
}

}  // namespace

std::string StudentKey(std::string_view surname, std::string_view group)
{
    return FoldedName(surname) + '\x1F' + FoldedName(group);
}

std::string ListedKey(const ListedStudent& student)
{
    return StudentKey(student.surname, student.group) + '\x1F' + FoldedName(student.name);
}

MarkKey KeyOf(const ListedStudent& student, Lab lab)
{
    return {ListedKey(student), lab};
}

bool GradebookData::Add(const ListedStudent& student)
{
    const std::string key = ListedKey(student);
    if (std::any_of(students.begin(), students.end(), [&](const ListedStudent& s) { return ListedKey(s) == key; }))
        return false;
    students.push_back(student);
    return true;
}

void GradebookData::Remove(const ListedStudent& student)
{
    const std::string key = ListedKey(student);
    std::erase_if(students, [&](const ListedStudent& s) { return ListedKey(s) == key; });
    std::erase_if(marks, [&](const auto& mark) { return mark.first.student == key; });
}

std::optional<TeacherMark> GradebookData::MarkOf(const ListedStudent& student, Lab lab) const
{
    const auto found = marks.find(KeyOf(student, lab));
    return found == marks.end() ? std::nullopt : std::optional(found->second);
}

std::string GradebookText(const GradebookData& data)
{
    std::string text(kFirstLine);
    text += '\n';
    for (const ListedStudent& student : data.students)
        text += Line({kStudentLine, student.surname, student.name, student.group});
    // A mark is written with its student's names as the list gives them.
    for (const ListedStudent& student : data.students)
        for (const Lab lab : kLabs)
            if (const auto mark = data.MarkOf(student, lab))
                text += Line({kMarkLine, student.surname, student.name, student.group, LabName(lab), mark->mark, mark->comment});
    return text;
}

GradebookReading ReadGradebookText(std::string_view text, const shell::Translate& translation)
{
    const std::size_t firstEnd = text.find('\n');
    if (text.substr(0, firstEnd) != kFirstLine)
        return {std::nullopt, Said(translation, QT_TRANSLATE_NOOP("Journal", "это не файл ведомости журнала практикума"))};
    GradebookData data;
    int number = 1;
    for (std::size_t start = firstEnd; start != std::string_view::npos && start + 1 < text.size();) {
        ++number;
        const std::size_t end = text.find('\n', start + 1);
        const std::vector<std::string> fields = Fields(text.substr(start + 1, end - start - 1));
        start = end;
        const auto lab = fields.size() == 7 ? LabOfFolder(fields[4]) : std::nullopt;
        if (fields.size() == 4 && fields[0] == kStudentLine) {
            data.Add({fields[1], fields[2], fields[3]});
        } else if (fields.size() == 7 && fields[0] == kMarkLine && lab) {
            data.marks[KeyOf({fields[1], fields[2], fields[3]}, *lab)] = {fields[5], fields[6]};
        } else if (!(fields.size() == 1 && fields[0].empty())) {
            return {std::nullopt,
                    Said(translation, QT_TRANSLATE_NOOP("Journal", "строка %1 не прочитана"), {std::to_string(number)})};
        }
    }
    return {std::move(data), {}};
}

GradebookData Merged(GradebookData onDisk, const GradebookChanges& changes)
{
    for (const ListedStudent& student : changes.removed)
        onDisk.Remove(student);
    for (const ListedStudent& student : changes.added)
        onDisk.Add(student);
    for (const auto& [key, mark] : changes.marks)
        onDisk.marks[key] = mark;
    return onDisk;
}

}  // namespace records
