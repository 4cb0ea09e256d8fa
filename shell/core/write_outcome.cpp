#include "write_outcome.h"

#include "translation.h"

namespace shell {

namespace {

// The sentence of a fault that has one of its own, as marked; nullptr for any other.
const char* OwnReason(WriteFault fault)
{
    switch (fault) {
    case WriteFault::DiskFull:
        return QT_TRANSLATE_NOOP("Lab", "На диске нет места.");
    case WriteFault::NoPermission:
        return QT_TRANSLATE_NOOP("Lab", "Нет прав на запись в этот файл или в его папку.");
    case WriteFault::ReadOnlyFileSystem:
        return QT_TRANSLATE_NOOP("Lab", "Файловая система, на которой лежит файл, доступна только для чтения.");
    case WriteFault::FileBusy:
        return QT_TRANSLATE_NOOP("Lab", "Журнал занят другой программой.");
    case WriteFault::NotOrdinaryFile:
        return QT_TRANSLATE_NOOP("Lab",
                                 "Это не обычный файл: на его месте или на пути к нему папка, символическая ссылка или устройство.");
    case WriteFault::FolderNotMade:
        return QT_TRANSLATE_NOOP("Lab", "Папку для этого файла не удаётся создать.");
    case WriteFault::ShareLost:
        return QT_TRANSLATE_NOOP("Lab",
                                 "Сетевая папка, где лежит файл, не отвечает: связь с сервером прервалась или папка отключена.");
    case WriteFault::AppendRefused:
        return QT_TRANSLATE_NOOP("Lab",
                                 "Сетевая папка, где лежит файл, не даёт дописывать в файлы, поэтому журнал на ней вести нельзя; "
                                 "сообщите преподавателю.");
    case WriteFault::LockNotMade:
        return QT_TRANSLATE_NOOP("Lab",
                                 "Рядом с файлом не удаётся создать файл блокировки, по которому компьютеры пишут в журнал по очереди.");
    case WriteFault::Interleaved:
        return QT_TRANSLATE_NOOP("Lab",
                                 "Пока записывались результаты, в файл писала другая программа, и строки могли перемешаться; "
                                 "сообщите преподавателю.");
    case WriteFault::Other:
        break;
    }
    return nullptr;
}

}  // namespace

std::string FailureReason(const WriteOutcome& failure, const Translate& translation)
{
    if (const char* reason = OwnReason(failure.Fault()))
        return translation("Lab", reason);
    return FillIn(translation("Lab", QT_TRANSLATE_NOOP("Lab", "Система сообщила об ошибке номер %1.")),
                  {std::to_string(failure.SystemError())});
}

}  // namespace shell
