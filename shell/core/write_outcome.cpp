#include "write_outcome.h"

#include "translation.h"

namespace shell {

std::string FailureReason(const WriteOutcome& failure, const Translate& translation)
{
    switch (failure.Fault()) {
    case WriteFault::DiskFull:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab", "На диске нет места."));
    case WriteFault::NoPermission:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab", "Нет прав на запись в этот файл или в его папку."));
    case WriteFault::ReadOnlyFileSystem:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab", "Файловая система, на которой лежит файл, доступна только для чтения."));
    case WriteFault::FileBusy:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab", "Журнал занят другой программой."));
    case WriteFault::NotOrdinaryFile:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab",
                                                  "Это не обычный файл: на его месте или на пути к нему папка, символическая ссылка или устройство."));
    case WriteFault::FolderNotMade:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab", "Папку для этого файла не удаётся создать."));
    case WriteFault::ShareLost:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab",
                                                  "Сетевая папка, где лежит файл, не отвечает: связь с сервером прервалась или папка отключена."));
    case WriteFault::AppendRefused:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab",
                                                  "Сетевая папка, где лежит файл, не даёт дописывать в файлы, поэтому журнал на ней вести нельзя; "
                                                  "сообщите преподавателю."));
    case WriteFault::LockNotMade:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab",
                                                  "Рядом с файлом не удаётся создать файл блокировки, по которому компьютеры пишут в журнал по очереди."));
    case WriteFault::Interleaved:
        return translation("Lab", QT_TRANSLATE_NOOP("Lab",
                                                  "Пока записывались результаты, в файл писала другая программа, и строки могли перемешаться; "
                                                  "сообщите преподавателю."));
    case WriteFault::Other:
        break;
    }
    return FillIn(translation("Lab", QT_TRANSLATE_NOOP("Lab", "Система сообщила об ошибке номер %1.")),
                  {std::to_string(failure.SystemError())});
}

}  // namespace shell
