<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Выберите лабораторную работу стрелками и нажмите Enter</source>
        <translation>Choose a laboratory work with the arrow keys and press Enter</translation>
    </message>
    <message>
        <source>Журналы результатов:</source>
        <translation>Results journals:</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Открыть папку журналов в файловом менеджере</source>
        <translation>Open the journals&apos; folder in the file manager</translation>
    </message>
    <message>
        <source>Методические указания</source>
        <translation>Lab guide</translation>
    </message>
    <message>
        <source>Методические указания к выбранной лабораторной работе (F1)</source>
        <translation>The guide to the chosen laboratory work (F1)</translation>
    </message>
    <message>
        <source>Для преподавателя: результаты всех студентов, их проверка, графики и выгрузка в таблицу</source>
        <translation>For the teacher: every student&apos;s results, checked, charted and exported to a spreadsheet</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Запустить выбранную лабораторную работу</source>
        <translation>Start the chosen laboratory work</translation>
    </message>
    <message>
        <source>Программа %1 не найдена в папке %2.</source>
        <translation>The program %1 is not in the folder %2.</translation>
    </message>
    <message>
        <source>Не удалось запустить %1.</source>
        <translation>Could not start %1.</translation>
    </message>
    <message>
        <source>Не удалось создать папку журналов %1.</source>
        <translation>Could not create the journals&apos; folder %1.</translation>
    </message>
    <message>
        <source>Не удалось открыть папку %1: на компьютере не нашлось файлового менеджера. Откройте её сами.</source>
        <translation>Could not open the folder %1: there is no file manager on this computer. Please open it yourself.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Переменные окружения: FIZLAB_SPEED ускоряет или замедляет все движения и паузы (число от 0.01 до 100, по умолчанию 1); FIZLAB_SEED задаёт начальное число случайных величин вместо текущего времени; FIZIKA_DIR указывает папку журналов (по умолчанию ~/fizika).</source>
        <translation>Environment: FIZLAB_SPEED quickens or slows every motion and pause (a number from 0.01 to 100, 1 by default); FIZLAB_SEED sets the first of the random numbers instead of the current time; FIZIKA_DIR names the folder of the journals (~/fizika by default).</translation>
    </message>
    <message>
        <source>%1 — лабораторная работа «%2». %3; %4. %5
</source>
        <translation>%1 — the laboratory work &quot;%2&quot;. %3; %4. %5
</translation>
    </message>
    <message>
        <source>%1 — физический практикум: окно выбора одной из пяти лабораторных работ, которые запускаются из той же папки. %2
</source>
        <translation>%1 — the physics laboratory course: a window to choose one of the five laboratory works, which it starts from the same folder. %2
</translation>
    </message>
    <message>
        <source>команда «Сохранить результаты…» дописывает таблицу в журнал $FIZIKA_DIR/Kessor/results.txt (по умолчанию ~/fizika/Kessor/results.txt)</source>
        <translation>the command &quot;Save results…&quot; appends the table to the journal $FIZIKA_DIR/Kessor/results.txt (~/fizika/Kessor/results.txt by default)</translation>
    </message>
    <message>
        <source>команда «Сохранить результаты…» дописывает таблицу в журнал $FIZIKA_DIR/Varnok/results.txt (по умолчанию ~/fizika/Varnok/results.txt)</source>
        <translation>the command &quot;Save results…&quot; appends the table to the journal $FIZIKA_DIR/Varnok/results.txt (~/fizika/Varnok/results.txt by default)</translation>
    </message>
    <message>
        <source>результаты дописываются в журнал $FIZIKA_DIR/Dravin/results.txt (по умолчанию ~/fizika/Dravin/results.txt)</source>
        <translation>the results are appended to the journal $FIZIKA_DIR/Dravin/results.txt (~/fizika/Dravin/results.txt by default)</translation>
    </message>
    <message>
        <source>результаты дописываются в журнал $FIZIKA_DIR/Mirtel/results.txt (по умолчанию ~/fizika/Mirtel/results.txt)</source>
        <translation>the results are appended to the journal $FIZIKA_DIR/Mirtel/results.txt (~/fizika/Mirtel/results.txt by default)</translation>
    </message>
    <message>
        <source>каждый опыт дописывается в журнал опытов Pellim.log в текущей папке, а с ключом --log-in-journals (так программу запускают меню и окно выбора работ) — рядом с журналами, в $FIZIKA_DIR/Pellim/Pellim.log (по умолчанию ~/fizika/Pellim/Pellim.log)</source>
        <translation>each run is appended to the log Pellim.log in the current folder, or with the option --log-in-journals (as the menu and the chooser start the program) beside the journals, in $FIZIKA_DIR/Pellim/Pellim.log (~/fizika/Pellim/Pellim.log by default)</translation>
    </message>
    <message>
        <source>%1 — журнал практикума: собирает результаты пяти лабораторных работ из папки журналов (каждый &lt;работа&gt;/results.txt и каждый Pellim.log в ней и во вложенных папках), проверяет введённые студентами значения, показывает их таблицей и графиками и выгружает в таблицу.

  fizlab-journal [ПАПКА]
      окно журнала
  fizlab-journal --check [ПАПКА]
      вывести каждое отмеченное значение, каждый результат вне ожидаемого
      и непрочитанные строки с файлом и номером строки
  fizlab-journal --export ФАЙЛ.xlsx|ФАЙЛ.csv [ПАПКА]
      выгрузить все записи (CSV для русской таблицы: точка с запятой, десятичная запятая)
  fizlab-journal --export --rfc4180 ФАЙЛ.csv [ПАПКА]
      выгрузить CSV по RFC 4180: запятая, десятичная точка
  fizlab-journal --help, -h | --version, -v

ПАПКА по умолчанию — $FIZIKA_DIR, иначе ~/fizika. Код выхода --check: 0 — всё прочитано и ничего не отмечено, 1 — есть отмеченные значения или непрочитанные строки или в папке нет журналов, 2 — ошибка (нет папки, неверная команда, файл не записывается). --export возвращает 0, когда файл записан.
</source>
        <translation>%1 — the journal of the laboratory course: gathers the results of the five laboratory works from the folder of the journals (each &lt;work&gt;/results.txt and each Pellim.log in it and in the folders below), checks the values the students typed, shows them as a table and as charts and exports them to a spreadsheet.

  fizlab-journal [FOLDER]
      the journal&apos;s window
  fizlab-journal --check [FOLDER]
      print every flagged value, every result outside the expected range
      and the unread lines with their file and line number
  fizlab-journal --export FILE.xlsx|FILE.csv [FOLDER]
      export every record (CSV for a Russian spreadsheet: semicolons, decimal commas)
  fizlab-journal --export --rfc4180 FILE.csv [FOLDER]
      export CSV after RFC 4180: commas, decimal points
  fizlab-journal --help, -h | --version, -v

FOLDER is $FIZIKA_DIR by default, else ~/fizika. The exit status of --check: 0 when everything was read and nothing is flagged, 1 when values are flagged or lines unread or the folder holds no journals, 2 on an error (no folder, a wrong command, a file that cannot be written). --export returns 0 once the file is written.
</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Печать методических указаний</source>
        <translation>Print the lab guide</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>m, кг</source>
        <translation>m, kg</translation>
    </message>
    <message>
        <source>L, м</source>
        <translation>L, m</translation>
    </message>
    <message>
        <source>r, м</source>
        <translation>r, m</translation>
    </message>
    <message>
        <source>t1, с</source>
        <translation>t1, s</translation>
    </message>
    <message>
        <source>t2, с</source>
        <translation>t2, s</translation>
    </message>
    <message>
        <source>T10, с</source>
        <translation>T10, s</translation>
    </message>
    <message>
        <source>T20, с</source>
        <translation>T20, s</translation>
    </message>
    <message>
        <source>Tср, с</source>
        <translation>Tmean, s</translation>
    </message>
    <message>
        <source>Jo, кг·м²</source>
        <translation>Jo, kg·m²</translation>
    </message>
    <message>
        <source>t, с</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>J, кг·м²</source>
        <translation>J, kg·m²</translation>
    </message>
    <message>
        <source>Jср, кг·м²</source>
        <translation>Jmean, kg·m²</translation>
    </message>
    <message>
        <source>h, мм</source>
        <translation>h, mm</translation>
    </message>
    <message>
        <source>h1, мм</source>
        <translation>h1, mm</translation>
    </message>
    <message>
        <source>удар</source>
        <translation>impact</translation>
    </message>
    <message>
        <source>φ1, град</source>
        <translation>φ1, deg</translation>
    </message>
    <message>
        <source>φ′1, град</source>
        <translation>φ′1, deg</translation>
    </message>
    <message>
        <source>φ′2, град</source>
        <translation>φ′2, deg</translation>
    </message>
    <message>
        <source>φ, град</source>
        <translation>φ, deg</translation>
    </message>
    <message>
        <source>m1, гр.</source>
        <translation>m1, g</translation>
    </message>
    <message>
        <source>m2, гр.</source>
        <translation>m2, g</translation>
    </message>
    <message>
        <source>M, кг</source>
        <translation>M, kg</translation>
    </message>
    <message>
        <source>g, м/с²</source>
        <translation>g, m/s²</translation>
    </message>
    <message>
        <source>φ′ не проверяются: их даёт опыт; p′/p — отношение импульсов после и до удара, для сравнения</source>
        <translation>φ′ are not checked: the experiment gives them; p′/p is the ratio of the momenta after and before the impact, for comparison</translation>
    </message>
    <message>
        <source>g рассчитано для блока в начальном положении (S1 = 1.618 м, S2 = 1.05 м): путей грузов в журнале нет</source>
        <translation>g is worked out for the pulley in its starting position (S1 = 1.618 m, S2 = 1.05 m): the log holds no paths of the weights</translation>
    </message>
    <message>
        <source>Jo не пересчитывается: g и формулы методических указаний в записи нет; он сравнивается с диапазоном, который дают m, L и времена записи</source>
        <translation>Jo is not worked out again: the record holds neither g nor the guide&apos;s formula; it is compared with the range that the record&apos;s m, L and times give</translation>
    </message>
    <message>
        <source>J не пересчитывается: в записи нет массы груза m и высоты падения h; он сравнивается с диапазоном установки</source>
        <translation>J is not worked out again: the record holds neither the mass m of the weight nor the fall height h; it is compared with the apparatus&apos;s range</translation>
    </message>
    <message>
        <source>отмечено значений: %1</source>
        <translation>flagged values: %1</translation>
    </message>
    <message>
        <source>не отмечено</source>
        <translation>nothing flagged</translation>
    </message>
    <message>
        <source>вне ожидаемого: %1</source>
        <translation>outside the expected range: %1</translation>
    </message>
    <message>
        <source>всё в ожидаемом</source>
        <translation>all within the expected range</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Опытов</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Отмечено</source>
        <translation>Flagged</translation>
    </message>
    <message>
        <source>Вне ожидаемого</source>
        <translation>Outside expected</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Таблица CSV RFC 4180, запятые и точки (*.csv)</source>
        <translation>CSV table RFC 4180, commas and points (*.csv)</translation>
    </message>
    <message>
        <source>журнал опытов этой работы не называет студентов</source>
        <translation>this laboratory work&apos;s log names no students</translation>
    </message>
    <message>
        <source>сохранений: %1, показано последнее</source>
        <translation>saves: %1, the latest shown</translation>
    </message>
    <message>
        <source>в журнале записан как «%1»</source>
        <translation>written in the journal as “%1”</translation>
    </message>
    <message>
        <source>комментарий: %1</source>
        <translation>comment: %1</translation>
    </message>
    <message>
        <source>сохранял результаты, но не внесён в список группы</source>
        <translation>saved results but is not on the group&apos;s list</translation>
    </message>
    <message>
        <source>нет в списке</source>
        <translation>not on the list</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>В журналах записан как</source>
        <translation>Written in the journals as</translation>
    </message>
    <message>
        <source>зачтено</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>не зачтено</source>
        <translation>not passed</translation>
    </message>
    <message>
        <source>на доработку</source>
        <translation>to be redone</translation>
    </message>
    <message>
        <source>Ведомость</source>
        <translation>Gradebook</translation>
    </message>
    <message>
        <source>Состояние ведомости</source>
        <translation>Gradebook status</translation>
    </message>
    <message>
        <source>Файл ведомости</source>
        <translation>Gradebook file</translation>
    </message>
    <message>
        <source>Файл ведомости…</source>
        <translation>Gradebook file…</translation>
    </message>
    <message>
        <source>Загрузить список группы…</source>
        <translation>Load a group list…</translation>
    </message>
    <message>
        <source>Вписать студентов…</source>
        <translation>Add students…</translation>
    </message>
    <message>
        <source>Выгрузить ведомость…</source>
        <translation>Export the gradebook…</translation>
    </message>
    <message>
        <source>Ведомость:</source>
        <translation>Gradebook:</translation>
    </message>
    <message>
        <source>Группа ведомости</source>
        <translation>Gradebook group</translation>
    </message>
    <message>
        <source>Все группы</source>
        <translation>All groups</translation>
    </message>
    <message>
        <source>Работа ведомости</source>
        <translation>Gradebook lab</translation>
    </message>
    <message>
        <source>Все работы</source>
        <translation>All labs</translation>
    </message>
    <message>
        <source>только не сдавшие</source>
        <translation>only those not done</translation>
    </message>
    <message>
        <source>Поиск по фамилии</source>
        <translation>Search by surname</translation>
    </message>
    <message>
        <source>Поиск в ведомости по фамилии</source>
        <translation>Search the gradebook by surname</translation>
    </message>
    <message>
        <source>Оценка преподавателя</source>
        <translation>Teacher&apos;s mark</translation>
    </message>
    <message>
        <source>Комментарий преподавателя</source>
        <translation>Teacher&apos;s comment</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Записать оценку</source>
        <translation>Save the mark</translation>
    </message>
    <message>
        <source>Убрать из списка…</source>
        <translation>Remove from the list…</translation>
    </message>
    <message>
        <source>Оценка:</source>
        <translation>Mark:</translation>
    </message>
    <message>
        <source>Выберите работу студента в таблице, чтобы поставить оценку.</source>
        <translation>Choose a student&apos;s laboratory work in the table to give a mark.</translation>
    </message>
    <message>
        <source>%1: нет в списке группы; впишите студента, чтобы ставить ему оценки.</source>
        <translation>%1: not on the group&apos;s list; add the student to give marks.</translation>
    </message>
    <message>
        <source>%1 Оценка осталась в программе: нажмите «Записать оценку» ещё раз.</source>
        <translation>%1 The mark stays in the program: press “Save the mark” again.</translation>
    </message>
    <message>
        <source>Оценка записана в %1.</source>
        <translation>The mark is saved in %1.</translation>
    </message>
    <message>
        <source>Убрать из списка: %1? Оценки студента тоже удалятся.</source>
        <translation>Remove %1 from the list? The student&apos;s marks go too.</translation>
    </message>
    <message>
        <source>%1 Студент убран только здесь и будет убран из файла со следующей записью.</source>
        <translation>%1 The student is removed here only, and leaves the file with the next save.</translation>
    </message>
    <message>
        <source>Убран из списка: %1.</source>
        <translation>Removed from the list: %1.</translation>
    </message>
    <message>
        <source>Добавлено студентов: %1, уже были в списке: %2</source>
        <translation>Students added: %1, already on the list: %2</translation>
    </message>
    <message>
        <source>, не прочитано строк: %1</source>
        <translation>, lines not read: %1</translation>
    </message>
    <message>
        <source>%1 Список остался в программе и будет записан со следующей оценкой.</source>
        <translation>%1 The list stays in the program and is saved with the next mark.</translation>
    </message>
    <message>
        <source>Не удалось прочитать список %1.</source>
        <translation>Could not read the list %1.</translation>
    </message>
    <message>
        <source>Ведомость (*.fizlab)</source>
        <translation>Gradebook (*.fizlab)</translation>
    </message>
    <message>
        <source>Список группы</source>
        <translation>Group list</translation>
    </message>
    <message>
        <source>Список: фамилия, имя, группа (*.xlsx *.csv *.txt)</source>
        <translation>List: surname, name, group (*.xlsx *.csv *.txt)</translation>
    </message>
    <message>
        <source>Группа списка</source>
        <translation>The list&apos;s group</translation>
    </message>
    <message>
        <source>В списке не у всех указана группа. Их группа:</source>
        <translation>Not everyone on the list has a group. Their group:</translation>
    </message>
    <message>
        <source>Вписать студентов</source>
        <translation>Add students</translation>
    </message>
    <message>
        <source>Фамилия Имя — по одному студенту в строке</source>
        <translation>Surname Name, one student a line</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Студенты:</source>
        <translation>Students:</translation>
    </message>
    <message>
        <source>Выгрузить ведомость</source>
        <translation>Export the gradebook</translation>
    </message>
    <message>
        <source>ведомость.csv</source>
        <translation>gradebook.csv</translation>
    </message>
    <message>
        <source>Выгружено строк ведомости: %1 в %2</source>
        <translation>Gradebook rows exported: %1 to %2</translation>
    </message>
    <message>
        <source>Блоки журналов</source>
        <translation>Journal blocks</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Не прочитано</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>Записи блока</source>
        <translation>Block records</translation>
    </message>
    <message>
        <source>График группы</source>
        <translation>Group chart</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Открыть папку…</source>
        <translation>Open folder…</translation>
    </message>
    <message>
        <source>Выгрузить в таблицу…</source>
        <translation>Export to a spreadsheet…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить как PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Папка журналов</source>
        <translation>Journals folder</translation>
    </message>
    <message>
        <source>Папка…</source>
        <translation>Folder…</translation>
    </message>
    <message>
        <source>с</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Только блоки с даты</source>
        <translation>Only blocks from the date</translation>
    </message>
    <message>
        <source>Первый день</source>
        <translation>First day</translation>
    </message>
    <message>
        <source>Последний день</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Журналов: %1, блоков: %2, показано: %3, отмечено значений: %4, непрочитанных строк: %5</source>
        <translation>Journals: %1, blocks: %2, shown: %3, flagged values: %4, unread lines: %5</translation>
    </message>
    <message>
        <source>Не прочитано (%1)</source>
        <translation>Not read (%1)</translation>
    </message>
    <message>
        <source>В журнале опытов Pellim нет фамилий: графика по студентам нет.</source>
        <translation>Pellim&apos;s log holds no surnames: there is no chart by student.</translation>
    </message>
    <message>
        <source>Выгрузить показанные блоки</source>
        <translation>Export the blocks shown</translation>
    </message>
    <message>
        <source>журнал.xlsx</source>
        <translation>journal.xlsx</translation>
    </message>
    <message>
        <source>Книга Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Сохранить как PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>журнал.pdf</source>
        <translation>journal.pdf</translation>
    </message>
    <message>
        <source>Выберите блок в таблице слева.</source>
        <translation>Choose a block in the table on the left.</translation>
    </message>
    <message>
        <source>%1, группа %2, </source>
        <translation>%1, group %2, </translation>
    </message>
    <message>
        <source>без даты</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>%1, строка %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>отмечено: %1</source>
        <translation>flagged: %1</translation>
    </message>
    <message>
        <source>✎ — введено студентом; остальное записала программа. Отмечено значений: %1, вне ожидаемого: %2.</source>
        <translation>✎ — typed by the student; the program wrote the rest. Flagged values: %1, outside the expected range: %2.</translation>
    </message>
    <message>
        <source>N%1, строка %2: %3</source>
        <translation>No. %1, line %2: %3</translation>
    </message>
    <message>
        <source>Выберите блок: здесь будут результаты его группы.</source>
        <translation>Choose a block: its group&apos;s results will be here.</translation>
    </message>
    <message>
        <source>%1, группа %2: ни у кого нет результата %3</source>
        <translation>%1, group %2: nobody has a result %3</translation>
    </message>
    <message>
        <source>медиана группы %1</source>
        <translation>group median %1</translation>
    </message>
    <message>
        <source>ожидаемое %1 … %2</source>
        <translation>expected %1 … %2</translation>
    </message>
    <message>
        <source>%1, группа %2: %3 по студентам (последний блок каждого)</source>
        <translation>%1, group %2: %3 by student (the latest block of each)</translation>
    </message>
    <message>
        <source>%1, по возрастанию: %2. Медиана %3</source>
        <translation>%1, in ascending order: %2. Median %3</translation>
    </message>
    <message>
        <source>, ожидаемое %1 … %2</source>
        <translation>, expected %1 … %2</translation>
    </message>
    <message>
        <source>, выбран %1</source>
        <translation>, chosen %1</translation>
    </message>
    <message>
        <source>его нет, или ссылка ведёт в никуда</source>
        <translation>it is missing, or a link leads nowhere</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>символические ссылки ведут по кругу</source>
        <translation>symbolic links lead round in a circle</translation>
    </message>
    <message>
        <source>ошибка чтения с диска</source>
        <translation>a read error on the disk</translation>
    </message>
    <message>
        <source>файл не открывается</source>
        <translation>the file does not open</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>на месте журнала папка</source>
        <translation>a folder stands in the journal&apos;s place</translation>
    </message>
    <message>
        <source>на месте журнала не обычный файл</source>
        <translation>no ordinary file stands in the journal&apos;s place</translation>
    </message>
    <message>
        <source>строка не окончена: нет конца строки</source>
        <translation>unfinished line: no line end</translation>
    </message>
    <message>
        <source>папки нет</source>
        <translation>the folder is missing</translation>
    </message>
    <message>
        <source>папка не открывается</source>
        <translation>the folder does not open</translation>
    </message>
    <message>
        <source>папка читается не до конца</source>
        <translation>the folder cannot be read to its end</translation>
    </message>
    <message>
        <source>в строке нулевые или управляющие символы</source>
        <translation>the line holds NUL or control characters</translation>
    </message>
    <message>
        <source>строка длиннее, чем бывает в журнале</source>
        <translation>the line is longer than a journal&apos;s lines are</translation>
    </message>
    <message>
        <source>запись вне блока: перед ней нет заголовка с фамилией и группой</source>
        <translation>a record outside a block: no header with a surname and group before it</translation>
    </message>
    <message>
        <source>запись не по образцу журнала этой работы</source>
        <translation>a record not in the form of this laboratory work&apos;s journal</translation>
    </message>
    <message>
        <source>дата вне заголовка блока</source>
        <translation>a date outside a block&apos;s header</translation>
    </message>
    <message>
        <source>строка не по образцу журнала</source>
        <translation>a line not in the journal&apos;s form</translation>
    </message>
    <message>
        <source>конец серии без её начала</source>
        <translation>the end of a series without its start</translation>
    </message>
    <message>
        <source>строка опыта вне серии: перед ней нет строки «Опыт начат»</source>
        <translation>a run&apos;s line outside a series: no line “Опыт начат” before it</translation>
    </message>
    <message>
        <source>строка не по образцу журнала опытов</source>
        <translation>a line not in the log&apos;s form</translation>
    </message>
    <message>
        <source>папки %1 нет</source>
        <translation>the folder %1 is missing</translation>
    </message>
    <message>
        <source>%1 — не папка; нужна папка журналов</source>
        <translation>%1 is not a folder; a folder of journals is needed</translation>
    </message>
    <message>
        <source>в папке %1 нет журналов (&lt;работа&gt;/results.txt, Pellim.log)</source>
        <translation>the folder %1 holds no journals (&lt;work&gt;/results.txt, Pellim.log)</translation>
    </message>
    <message>
        <source>файл выгрузки должен оканчиваться на .xlsx или .csv: %1</source>
        <translation>the export file must end in .xlsx or .csv: %1</translation>
    </message>
    <message>
        <source>--rfc4180 — форма CSV, а не книги .xlsx: %1</source>
        <translation>--rfc4180 is a form of CSV, not of an .xlsx workbook: %1</translation>
    </message>
    <message>
        <source>непонятная команда; см. %1 --help</source>
        <translation>unknown command; see %1 --help</translation>
    </message>
    <message>
        <source>вне ожидаемого: %1 … %2</source>
        <translation>outside the expected range: %1 … %2</translation>
    </message>
    <message>
        <source>Выгружено блоков: %1 в %2</source>
        <translation>Blocks exported: %1 to %2</translation>
    </message>
    <message>
        <source>; обрезано ячеек длиннее 32 767 знаков: %1 (с пометкой «…[обрезано]»)</source>
        <translation>; cells longer than 32,767 characters cut: %1 (marked “…[обрезано]”)</translation>
    </message>
    <message>
        <source>не сдано</source>
        <translation>not done</translation>
    </message>
    <message>
        <source>, отмечено %1</source>
        <translation>, flagged %1</translation>
    </message>
    <message>
        <source>, вне ожидаемого %1</source>
        <translation>, outside expected %1</translation>
    </message>
    <message>
        <source>%1 = %2, записано %3</source>
        <translation>%1 = %2, written %3</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>Jср не проверено: ни одно J не введено</source>
        <translation>Jmean not checked: no J was typed</translation>
    </message>
    <message>
        <source>Jср не проверено: не все введённые J — числа</source>
        <translation>Jmean not checked: not every J typed is a number</translation>
    </message>
    <message>
        <source>среднее введённых J</source>
        <translation>the mean of the J typed</translation>
    </message>
    <message>
        <source>h − h1 = %1: γ = h/(h − h1) не определено</source>
        <translation>h − h1 = %1: γ = h/(h − h1) is undefined</translation>
    </message>
    <message>
        <source>масса шарика бывает только чётной, от 20 до 400 гр.</source>
        <translation>a ball&apos;s mass is only even, from 20 to 400 g</translation>
    </message>
    <message>
        <source>φ1 бывает только 5.3, 5.8, … 10.4 град. (шаг электромагнита)</source>
        <translation>φ1 takes only 5.3, 5.8, … 10.4 deg (the electromagnet&apos;s steps)</translation>
    </message>
    <message>
        <source>в блоке не прочитано строк: %1 (разорванная или испорченная запись, см. «Не прочитано»)</source>
        <translation>lines not read in the block: %1 (a torn or damaged record, see “Not read”)</translation>
    </message>
    <message>
        <source>строка %1: нет фамилии</source>
        <translation>line %1: no surname</translation>
    </message>
    <message>
        <source>папки для него нет</source>
        <translation>its folder is missing</translation>
    </message>
    <message>
        <source>на пути к нему не папка, а файл</source>
        <translation>a file, not a folder, stands on its way</translation>
    </message>
    <message>
        <source>нет прав на запись в этот файл или в его папку</source>
        <translation>no permission to write to this file or its folder</translation>
    </message>
    <message>
        <source>на его месте папка</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no room left on the disk</translation>
    </message>
    <message>
        <source>ошибка записи на диск</source>
        <translation>a write error on the disk</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>запись не удалась</source>
        <translation>the write failed</translation>
    </message>
    <message>
        <source>система сообщила об ошибке номер %1</source>
        <translation>the system reported error number %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>это не файл ведомости журнала практикума</source>
        <translation>this is no gradebook file of the laboratory journal</translation>
    </message>
    <message>
        <source>строка %1 не прочитана</source>
        <translation>line %1 could not be read</translation>
    </message>
    <message>
        <source>Не удалось прочитать ведомость %1: %2.</source>
        <translation>Could not read the gradebook %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать ведомость %1: %2.</source>
        <translation>Could not save the gradebook %1: %2.</translation>
    </message>
    <message>
        <source>ведомость записывает другая программа</source>
        <translation>another program is saving the gradebook</translation>
    </message>
    <message>
        <source>ведомость записывает компьютер %1, процесс %2</source>
        <translation>the computer %1, process %2, is saving the gradebook</translation>
    </message>
    <message>
        <source>ведомость записывает другая программа этого компьютера</source>
        <translation>another program of this computer is saving the gradebook</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>не удалось записать временный файл (нет места во временной папке?)</source>
        <translation>could not write a temporary file (no room in the temporary folder?)</translation>
    </message>
    <message>
        <source>ошибка библиотеки книг номер %1</source>
        <translation>the workbook library&apos;s error number %1</translation>
    </message>
    <message>
        <source>это не книга .xlsx или в ней нет первого листа</source>
        <translation>this is no .xlsx workbook, or it has no first sheet</translation>
    </message>
    <message>
        <source>упругий</source>
        <translation>elastic</translation>
    </message>
    <message>
        <source>неупругий</source>
        <translation>inelastic</translation>
    </message>
    <message>
        <source>Журналов: %1, блоков: %2, отмечено значений: %3, вне ожидаемого: %4, непрочитанных строк: %5</source>
        <translation>Journals: %1, blocks: %2, flagged values: %3, outside the expected range: %4, unread lines: %5</translation>
    </message>
    <message>
        <source>без фамилии</source>
        <translation>no surname</translation>
    </message>
    <message>
        <source>группа %1</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>не прочитано</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>и ещё не прочитано строк: %1</source>
        <translation>and %1 more lines not read</translation>
    </message>
</context>
<context>
    <name>Lab</name>
    <message>
        <source>&amp;Сохранить результаты…</source>
        <translation>&amp;Save results…</translation>
    </message>
    <message>
        <source>&amp;Методические указания</source>
        <translation>&amp;Lab guide</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>10 колебаний: </source>
        <translation>10 oscillations: </translation>
    </message>
    <message>
        <source>Груз</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>угол наклона %.1f°</source>
        <translation>deflection %.1f°</translation>
    </message>
    <message>
        <source>0 мин. 0 сек.</source>
        <translation>0 min 0 s</translation>
    </message>
    <message>
        <source>%d мин. %d сек.</source>
        <translation>%d min %d s</translation>
    </message>
    <message>
        <source>Таблица результатов</source>
        <translation>Table of results</translation>
    </message>
    <message>
        <source>m, кг</source>
        <translation>m, kg</translation>
    </message>
    <message>
        <source>L, м</source>
        <translation>L, m</translation>
    </message>
    <message>
        <source>r, м</source>
        <translation>r, m</translation>
    </message>
    <message>
        <source>t10, сек</source>
        <translation>t10, s</translation>
    </message>
    <message>
        <source>t20, сек</source>
        <translation>t20, s</translation>
    </message>
    <message>
        <source>№ опыта</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Секундомеры</source>
        <translation>Stopwatches</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>10 колебаний</source>
        <translation>10 oscillations</translation>
    </message>
    <message>
        <source>20 колебаний</source>
        <translation>20 oscillations</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Время 10 колебаний </source>
        <translation>Time of 10 oscillations </translation>
    </message>
    <message>
        <source>Время 20 колебаний </source>
        <translation>Time of 20 oscillations </translation>
    </message>
    <message>
        <source>Задайте значения m, L, r</source>
        <translation>Enter the values of m, L, r,</translation>
    </message>
    <message>
        <source>После нажмите &quot;Обновить&quot;</source>
        <translation>then press &quot;Update&quot;</translation>
    </message>
    <message>
        <source>Нажмите левой кнопкой мыши на</source>
        <translation>Press the left mouse button on</translation>
    </message>
    <message>
        <source>груз и не отпуская установите</source>
        <translation>the load and, holding it, set</translation>
    </message>
    <message>
        <source>угол наклона</source>
        <translation>the deflection</translation>
    </message>
    <message>
        <source>Установите угол наклона груза. Для этого нажмите</source>
        <translation>Set the deflection of the load: press the mouse</translation>
    </message>
    <message>
        <source>мышью на груз и тяните его до требуемой высоты.</source>
        <translation>on the load and pull it up to the height wanted.</translation>
    </message>
    <message>
        <source>Тяните то требуемой высоты и отпустите.</source>
        <translation>Pull it up to the height wanted and let go.</translation>
    </message>
    <message>
        <source>Нажмите &quot;Начать&quot; что бы начать опыт.</source>
        <translation>Press &quot;Start&quot; to begin the run.</translation>
    </message>
    <message>
        <source>Приготовтесь нажимать &quot;Фиксировать время&quot;</source>
        <translation>Be ready to press &quot;Fix time&quot;</translation>
    </message>
    <message>
        <source>при 10ти и 20ти колебаниях</source>
        <translation>at 10 and at 20 oscillations</translation>
    </message>
    <message>
        <source>Фиксируйте время 10ти и 20ти колебаний, нажимая</source>
        <translation>Fix the time of 10 and of 20 oscillations:</translation>
    </message>
    <message>
        <source>кнопку &quot;Зафиксировать время&quot; при 10ти и 20ти</source>
        <translation>press &quot;Fix time&quot; at 10 and again at 20</translation>
    </message>
    <message>
        <source>колебаний</source>
        <translation>oscillations</translation>
    </message>
    <message>
        <source>Посчитайте значения периодов</source>
        <translation>Work out the periods</translation>
    </message>
    <message>
        <source>и моментов инерции в соответствии</source>
        <translation>and the moments of inertia as</translation>
    </message>
    <message>
        <source>с методическими указаниями.</source>
        <translation>the lab guide describes.</translation>
    </message>
    <message>
        <source>Управление лаб. работой</source>
        <translation>Lab controls</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Сначала</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Cохранить результат</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>Зафиксировать время</source>
        <translation>Fix time</translation>
    </message>
    <message>
        <source>Постоянные величины</source>
        <translation>Constants</translation>
    </message>
    <message>
        <source>масса m груза</source>
        <translation>load mass m</translation>
    </message>
    <message>
        <source>, кг</source>
        <translation>, kg</translation>
    </message>
    <message>
        <source>Расстояние между осями, L</source>
        <translation>Distance between axes, L</translation>
    </message>
    <message>
        <source>, м</source>
        <translation>, m</translation>
    </message>
    <message>
        <source>радиус r груза</source>
        <translation>load radius r</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Tср</source>
        <translation>Tmean</translation>
    </message>
    <message>
        <source>F5 включает и выключает тихий щелчок при каждом полном колебании маятника.</source>
        <translation>F5 turns on and off a soft click at each full oscillation of the pendulum.</translation>
    </message>
    <message>
        <source>Установите значения массы груза m, </source>
        <translation>Set the load mass m, </translation>
    </message>
    <message>
        <source>радиуса шкива r, высоты падения h. </source>
        <translation>the pulley radius r, the fall height h. </translation>
    </message>
    <message>
        <source>После этого нажмите &quot;Обновить&quot;</source>
        <translation>Then press &quot;Update&quot;</translation>
    </message>
    <message>
        <source>Нажмите &quot;Старт&quot; для начала движения</source>
        <translation>Press &quot;Start&quot; to set the load falling</translation>
    </message>
    <message>
        <source>Нажмите &quot;Подготовить&quot; для подготовки</source>
        <translation>Press &quot;Prepare&quot; to prepare</translation>
    </message>
    <message>
        <source>установки для следующего опыта.</source>
        <translation>the apparatus for the next run.</translation>
    </message>
    <message>
        <source>Следите за протеканием опыта.</source>
        <translation>Watch the run.</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>t, с</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>Номер опыта</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Jср</source>
        <translation>Jmean</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Подготовить</source>
        <translation>Prepare</translation>
    </message>
    <message>
        <source>Сохранить результаты</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>масса груза m =</source>
        <translation>load mass m =</translation>
    </message>
    <message>
        <source>Радиус шкива</source>
        <translation>Pulley radius</translation>
    </message>
    <message>
        <source>1см</source>
        <translation>1cm</translation>
    </message>
    <message>
        <source>3см</source>
        <translation>3cm</translation>
    </message>
    <message>
        <source>Введите пожалуйста вашу и фаилию и группу</source>
        <translation>Please enter your surname and group</translation>
    </message>
    <message>
        <source>Фамилия :</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>%1, опыт %2</source>
        <translation>%1, run %2</translation>
    </message>
    <message>
        <source>Подготовьте установку,</source>
        <translation>Prepare the apparatus:</translation>
    </message>
    <message>
        <source>установив грузы на крючки</source>
        <translation>hang the loads on the hooks</translation>
    </message>
    <message>
        <source>или нажав кнопку `Подготовка&apos;</source>
        <translation>or press the button `Prepare&apos;</translation>
    </message>
    <message>
        <source>Подождите пока установка </source>
        <translation>Wait until the apparatus </translation>
    </message>
    <message>
        <source>займет начальное положение</source>
        <translation>takes its starting position</translation>
    </message>
    <message>
        <source>Нажмите &apos;Запустить&apos; для </source>
        <translation>Press &apos;Run&apos; to          </translation>
    </message>
    <message>
        <source>запуска опыта             </source>
        <translation>start the run             </translation>
    </message>
    <message>
        <source>Нажмите &apos;Повторить&apos; для </source>
        <translation>Press &apos;Repeat&apos; to       </translation>
    </message>
    <message>
        <source>повтора опыта с другим  </source>
        <translation>repeat the run with another</translation>
    </message>
    <message>
        <source>грузом                                           </source>
        <translation>load                                             </translation>
    </message>
    <message>
        <source>Нажмите `Сначала` для   </source>
        <translation>Press `Start over` to   </translation>
    </message>
    <message>
        <source>запуска опыта с самого  </source>
        <translation>begin the experiment    </translation>
    </message>
    <message>
        <source>начала                  </source>
        <translation>from the start          </translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Блок</source>
        <translation>Pulley</translation>
    </message>
    <message>
        <source> м</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Снять левый груз с крючка</source>
        <translation>Take the left load off its hook</translation>
    </message>
    <message>
        <source>Повесить левый груз на крючок</source>
        <translation>Hang the left load on its hook</translation>
    </message>
    <message>
        <source>Снять правый груз с перегрузком с крючка</source>
        <translation>Take the right load with its rider off its hook</translation>
    </message>
    <message>
        <source>Повесить правый груз с перегрузком на крючок</source>
        <translation>Hang the right load with its rider on its hook</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Масса m, кг</source>
        <translation>Mass m, kg</translation>
    </message>
    <message>
        <source>Масса M, кг</source>
        <translation>Mass M, kg</translation>
    </message>
    <message>
        <source>Время t, сек</source>
        <translation>Time t, s</translation>
    </message>
    <message>
        <source>g, м/сек^2</source>
        <translation>g, m/s^2</translation>
    </message>
    <message>
        <source>Действия</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Подготовка</source>
        <translation>Prepare</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Гравитация</source>
        <translation>Gravity</translation>
    </message>
    <message>
        <source>Скрыть обозначения</source>
        <translation>Hide labels</translation>
    </message>
    <message>
        <source>Кг</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Сек</source>
        <translation>s</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Необходимо выполнить опытов :</source>
        <translation>Runs to be made:</translation>
    </message>
    <message>
        <source>Выполнено на данный момент   :</source>
        <translation>Runs made so far:</translation>
    </message>
    <message>
        <source>Проверка закона сохранения импульса.</source>
        <translation>Testing the law of conservation of momentum.</translation>
    </message>
    <message>
        <source> Щелкните левой кнопкой мыши на кнопке &lt;Выбор удара&gt;  и  вы-</source>
        <translation> Click the left mouse button on &lt;Choose impact&gt; and choose</translation>
    </message>
    <message>
        <source>берите  вид удара :  абсолютно  упругий  или  абсолютно неупру- </source>
        <translation>the kind of impact: perfectly elastic or perfectly</translation>
    </message>
    <message>
        <source>гий удар .</source>
        <translation>inelastic.</translation>
    </message>
    <message>
        <source>  Установите   начальное  значение  угла         ( 5 --- 10 ) град.,  и</source>
        <translation>  Set the initial angle         (5 to 10 degrees) and</translation>
    </message>
    <message>
        <source>значения  масс  шаров.     Для  этого  щелкните  левой   кнопкой</source>
        <translation>the masses of the balls. To do so, press the left mouse</translation>
    </message>
    <message>
        <source>мыши на  эл.магните , и , удерживая  её, перетащите   эл.магнит</source>
        <translation>button on the electromagnet and, holding it, drag the</translation>
    </message>
    <message>
        <source>на новый угол, после чего отпустите кнопку мыши.  </source>
        <translation>electromagnet to the new angle, then let the button go.</translation>
    </message>
    <message>
        <source>  Перетаскиванием ползунков установите необходимые массы в</source>
        <translation>  Drag the sliders to set the masses wanted in the</translation>
    </message>
    <message>
        <source>поле &apos;Характеристики шаров&apos;.</source>
        <translation>&apos;Ball properties&apos; box.</translation>
    </message>
    <message>
        <source> Щелчком левой кнопки мыши на кнопке &lt;Подготовить&gt; отклони-</source>
        <translation> Click the left mouse button on &lt;Prepare&gt; to deflect</translation>
    </message>
    <message>
        <source>те  правый шар на угол        .</source>
        <translation>the right ball by the angle        .</translation>
    </message>
    <message>
        <source> Щелчком левой кнопки мыши на кнопке &lt;Пуск&gt; приведите</source>
        <translation> Click the left mouse button on &lt;Release&gt; to set</translation>
    </message>
    <message>
        <source>шары в движение.</source>
        <translation>the balls in motion.</translation>
    </message>
    <message>
        <source>Характеристики шаров</source>
        <translation>Ball properties</translation>
    </message>
    <message>
        <source>Правый шар , m1 =</source>
        <translation>Right ball, m1 =</translation>
    </message>
    <message>
        <source>Левый   шар , m2 =</source>
        <translation>Left ball,   m2 =</translation>
    </message>
    <message>
        <source>%d гр.</source>
        <translation>%d g</translation>
    </message>
    <message>
        <source>Абсолютно упругий удар</source>
        <translation>Perfectly elastic impact</translation>
    </message>
    <message>
        <source>Абсолютно неупругий удар</source>
        <translation>Perfectly inelastic impact</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Выбор удара</source>
        <translation>Choose impact</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Электромагнит</source>
        <translation>Electromagnet</translation>
    </message>
    <message>
        <source>Правый шар, m1</source>
        <translation>Right ball, m1</translation>
    </message>
    <message>
        <source>m1 = %d гр.</source>
        <translation>m1 = %d g</translation>
    </message>
    <message>
        <source>Левый шар, m2</source>
        <translation>Left ball, m2</translation>
    </message>
    <message>
        <source>m2 = %d гр.</source>
        <translation>m2 = %d g</translation>
    </message>
    <message>
        <source>φ1, град</source>
        <translation>φ1, deg</translation>
    </message>
    <message>
        <source>φ′1, град</source>
        <translation>φ′1, deg</translation>
    </message>
    <message>
        <source>φ′2, град</source>
        <translation>φ′2, deg</translation>
    </message>
    <message>
        <source>m1, гр.</source>
        <translation>m1, g</translation>
    </message>
    <message>
        <source>m2, гр.</source>
        <translation>m2, g</translation>
    </message>
    <message>
        <source>φ, град</source>
        <translation>φ, deg</translation>
    </message>
    <message>
        <source>Лабораторная работа №6</source>
        <translation>Laboratory work 6</translation>
    </message>
    <message>
        <source>Выбор предельного вида удара</source>
        <translation>Choose the kind of impact</translation>
    </message>
    <message>
        <source>Абсолютно  упругий  удар</source>
        <translation>Perfectly elastic impact</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Контрольные вопросы</source>
        <translation>Control questions</translation>
    </message>
    <message>
        <source>Насос</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Клапан</source>
        <translation>Valve</translation>
    </message>
    <message>
        <source>Нажав на эту кнопку, Вы сможете просмотреть</source>
        <translation>This button shows you the list of</translation>
    </message>
    <message>
        <source>список вопросов, на которые необходимо</source>
        <translation>questions you need to be able</translation>
    </message>
    <message>
        <source>знать ответы.</source>
        <translation>to answer.</translation>
    </message>
    <message>
        <source>Нажмите на эту кнопку для начала эксперимента.</source>
        <translation>Press this button to begin the experiment.</translation>
    </message>
    <message>
        <source>Нажмите на эту кнопку,чтобы привести установку</source>
        <translation>Press this button to bring the apparatus</translation>
    </message>
    <message>
        <source>в исходное состояние.</source>
        <translation>back to its initial state.</translation>
    </message>
    <message>
        <source>Нажмите на эту кнопку,чтобы начать сначала</source>
        <translation>Press this button to start all the</translation>
    </message>
    <message>
        <source>все эксперименты.</source>
        <translation>experiments over.</translation>
    </message>
    <message>
        <source>Нажмите на эту кнопку для выхода из программы.</source>
        <translation>Press this button to leave the program.</translation>
    </message>
    <message>
        <source>Активируйте насос, щелкнув на нём левой кнопкой</source>
        <translation>Start the pump: click on it with the left</translation>
    </message>
    <message>
        <source>мыши.</source>
        <translation>mouse button.</translation>
    </message>
    <message>
        <source>Подождите пока насос закончит накачивать</source>
        <translation>Wait until the pump has finished pumping</translation>
    </message>
    <message>
        <source>воздух в балон.</source>
        <translation>air into the bottle.</translation>
    </message>
    <message>
        <source>Нажмите на кнопку клапана (на крышке балона</source>
        <translation>Press the valve&apos;s button (on the bottle&apos;s lid,</translation>
    </message>
    <message>
        <source>синим цветом), щелкнув на ней левой кнопкой мыши.</source>
        <translation>in blue): click on it with the left mouse button.</translation>
    </message>
    <message>
        <source>Подождите пока уровень воды в трубке</source>
        <translation>Wait until the water level in the tube</translation>
    </message>
    <message>
        <source>перестанет изменяться.</source>
        <translation>stops changing.</translation>
    </message>
    <message>
        <source>Один опыт завершён.</source>
        <translation>One run is over.</translation>
    </message>
    <message>
        <source>Обратите внимание на данные в таблице.</source>
        <translation>Note the data in the table.</translation>
    </message>
    <message>
        <source>Щёлкните на кнопку &quot;Продолжить&quot; и повторите</source>
        <translation>Click the button &quot;Continue&quot; and repeat</translation>
    </message>
    <message>
        <source>опыт.</source>
        <translation>the run.</translation>
    </message>
    <message>
        <source>Лабораторная работа завершена.</source>
        <translation>The laboratory work is over.</translation>
    </message>
    <message>
        <source>Внимательно изучите данные в таблице.</source>
        <translation>Study the data in the table carefully.</translation>
    </message>
    <message>
        <source>Для повторения лабораторной работы нажмите</source>
        <translation>To repeat the laboratory work, press</translation>
    </message>
    <message>
        <source>кнопку &quot;Сначала&quot;.</source>
        <translation>the button &quot;Start over&quot;.</translation>
    </message>
    <message>
        <source>Для выхода из программы нажмите кнопку &quot;Выход&quot;.</source>
        <translation>To leave the program, press the button &quot;Exit&quot;.</translation>
    </message>
    <message>
        <source>1.  Сформулируйте определение теплоёмкости.</source>
        <translation>1.  Define heat capacity.</translation>
    </message>
    <message>
        <source>2.  Чем характеризуются теплоёмкости Cp и Cv?</source>
        <translation>2.  What do the heat capacities Cp and Cv describe?</translation>
    </message>
    <message>
        <source>3.  Сформулируйте первое начало термодинамики и напишите</source>
        <translation>3.  State the first law of thermodynamics and write it</translation>
    </message>
    <message>
        <source>     его в применении к изопроцессам.</source>
        <translation>     for the isoprocesses.</translation>
    </message>
    <message>
        <source>4.  Выведите соотношение, связывающее теплоёмкости Cp и Cv.</source>
        <translation>4.  Derive the relation between the heat capacities Cp and Cv.</translation>
    </message>
    <message>
        <source>5.  В чём заключается физический смысл удельной газовой</source>
        <translation>5.  What is the physical meaning of the specific gas</translation>
    </message>
    <message>
        <source>     постоянной?</source>
        <translation>     constant?</translation>
    </message>
    <message>
        <source>6.  Какой процесс называется адиабатическим?</source>
        <translation>6.  Which process is called adiabatic?</translation>
    </message>
    <message>
        <source>7.  Как записывается уравнение Пауссона?</source>
        <translation>7.  How is Poisson&apos;s equation written?</translation>
    </message>
    <message>
        <source>     Приведите вывод этого уравнения.</source>
        <translation>     Derive this equation.</translation>
    </message>
    <message>
        <source>8.  Как определяются молярные теплоёмкости?</source>
        <translation>8.  How are the molar heat capacities defined?</translation>
    </message>
    <message>
        <source>9.  Что такое число степеней свободы молекулы?</source>
        <translation>9.  What is the number of degrees of freedom of a molecule?</translation>
    </message>
    <message>
        <source>10. В чём заключается идея опыта?</source>
        <translation>10. What is the idea of the experiment?</translation>
    </message>
    <message>
        <source>11. Почему при адиабатическом расширении газа температура</source>
        <translation>11. Why does the temperature of a gas fall in an adiabatic</translation>
    </message>
    <message>
        <source>      уменьшается?</source>
        <translation>      expansion?</translation>
    </message>
    <message>
        <source>12. Приведите вывод рабочей формулы.</source>
        <translation>12. Derive the working formula.</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Динамические данные</source>
        <translation>Dynamic data</translation>
    </message>
    <message>
        <source>мм.вод.ст.</source>
        <translation>mm H2O</translation>
    </message>
    <message>
        <source>Итоговые данные</source>
        <translation>Final data</translation>
    </message>
    <message>
        <source>h, мм.вод.ст.</source>
        <translation>h, mm H2O</translation>
    </message>
    <message>
        <source>h₁, мм.вод.ст.</source>
        <translation>h₁, mm H2O</translation>
    </message>
    <message>
        <source>Cp, Дж/(Кг*К)</source>
        <translation>Cp, J/(kg*K)</translation>
    </message>
    <message>
        <source>Cv, Дж/(Кг*К)</source>
        <translation>Cv, J/(kg*K)</translation>
    </message>
    <message>
        <source>№ Эксп-та</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Контрольные</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>вопросы</source>
        <translation>questions</translation>
    </message>
    <message>
        <source>Окончательные данные</source>
        <translation>Final data</translation>
    </message>
    <message>
        <source>Лабораторная работа №8</source>
        <translation>Laboratory work 8</translation>
    </message>
    <message>
        <source>Не удалось записать результаты в файл</source>
        <translation>Could not write the results to the file</translation>
    </message>
    <message>
        <source>Результаты остаются на экране: их можно сохранить ещё раз.</source>
        <translation>The results stay on the screen: they can be saved again.</translation>
    </message>
    <message>
        <source>%1 есть знаки, которых нет в кодировке журнала: в журнал они попадут как «?». Сохранить так?
(Нет: вернуться и исправить)</source>
        <translation>%1 there are characters the journal&apos;s code page lacks: they will go into the journal as &quot;?&quot;. Save anyway?
(No: go back and correct them)</translation>
    </message>
    <message>
        <source>Результаты не сохранены. Начать сначала?</source>
        <translation>The results are not saved. Start over?</translation>
    </message>
    <message>
        <source>Введите пожалуйста Вашу фамилию и группу</source>
        <translation>Please enter your surname and group</translation>
    </message>
    <message>
        <source>В таблице результатов</source>
        <translation>In the table of results</translation>
    </message>
    <message>
        <source>Результаты записаны в </source>
        <translation>The results are written to </translation>
    </message>
    <message>
        <source>В таблице нет ни одного законченного опыта: сохранять нечего.</source>
        <translation>The table holds no finished run: there is nothing to save.</translation>
    </message>
    <message>
        <source>Результаты не сохранены. Закрыть программу?</source>
        <translation>The results are not saved. Close the program?</translation>
    </message>
    <message>
        <source>В фамилии или группе</source>
        <translation>In the surname or group</translation>
    </message>
    <message>
        <source>Калькулятор не найден. Установите программу-калькулятор, например galculator, gnome‑calculator или kcalc.</source>
        <translation>No calculator was found. Install a calculator program, for instance galculator, gnome‑calculator or kcalc.</translation>
    </message>
    <message>
        <source>начало серии</source>
        <translation>the start of the series</translation>
    </message>
    <message>
        <source>опыт %1</source>
        <translation>run %1</translation>
    </message>
    <message>
        <source>конец серии</source>
        <translation>the end of the series</translation>
    </message>
    <message>
        <source>Не удалось записать в журнал опытов %1: %2.</source>
        <translation>Could not write to the log of runs %1: %2.</translation>
    </message>
    <message>
        <source>Опыты можно продолжать, результаты остаются в таблице на экране.</source>
        <translation>You may go on with the runs; the results stay in the table on the screen.</translation>
    </message>
    <message>
        <source>На диске нет места.</source>
        <translation>There is no room left on the disk.</translation>
    </message>
    <message>
        <source>Нет прав на запись в этот файл или в его папку.</source>
        <translation>There is no permission to write to this file or its folder.</translation>
    </message>
    <message>
        <source>Файловая система, на которой лежит файл, доступна только для чтения.</source>
        <translation>The file system the file lies on is read-only.</translation>
    </message>
    <message>
        <source>Журнал занят другой программой.</source>
        <translation>The journal is busy with another program.</translation>
    </message>
    <message>
        <source>Это не обычный файл: на его месте или на пути к нему папка, символическая ссылка или устройство.</source>
        <translation>This is not an ordinary file: in its place or on the way to it there is a folder, a symbolic link or a device.</translation>
    </message>
    <message>
        <source>Папку для этого файла не удаётся создать.</source>
        <translation>The folder for this file cannot be made.</translation>
    </message>
    <message>
        <source>Сетевая папка, где лежит файл, не отвечает: связь с сервером прервалась или папка отключена.</source>
        <translation>The network folder the file lies in does not answer: the connection to the server was lost or the folder was unmounted.</translation>
    </message>
    <message>
        <source>Сетевая папка, где лежит файл, не даёт дописывать в файлы, поэтому журнал на ней вести нельзя; сообщите преподавателю.</source>
        <translation>The network folder the file lies in does not let files be appended to, so no journal can be kept there; tell your teacher.</translation>
    </message>
    <message>
        <source>Рядом с файлом не удаётся создать файл блокировки, по которому компьютеры пишут в журнал по очереди.</source>
        <translation>The lock file by which the computers take turns writing to the journal cannot be made beside the file.</translation>
    </message>
    <message>
        <source>Пока записывались результаты, в файл писала другая программа, и строки могли перемешаться; сообщите преподавателю.</source>
        <translation>While the results were being written, another program wrote to the file, and the lines may have mixed; tell your teacher.</translation>
    </message>
    <message>
        <source>Система сообщила об ошибке номер %1.</source>
        <translation>The system reported error number %1.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>практикум;</source>
        <translation>course;laboratory;</translation>
    </message>
    <message>
        <source>импульс;удар;шары;</source>
        <translation>momentum;collision;impact;balls;</translation>
    </message>
    <message>
        <source>теплоёмкость;газ;манометр;адиабата;</source>
        <translation>heat capacity;adiabatic index;gas;manometer;adiabatic;</translation>
    </message>
    <message>
        <source>Атвуд;ускорение;блок;грузы;</source>
        <translation>Atwood;acceleration;pulley;loads;</translation>
    </message>
    <message>
        <source>маятник;колебания;период;момент инерции;</source>
        <translation>pendulum;oscillations;period;moment of inertia;</translation>
    </message>
    <message>
        <source>маховик;вращение;момент инерции;</source>
        <translation>flywheel;rotation;moment of inertia;</translation>
    </message>
    <message>
        <source>журнал;результаты;преподаватель;</source>
        <translation>journal;results;teacher;</translation>
    </message>
    <message>
        <source>физика;лабораторная работа;</source>
        <translation>physics;laboratory work;</translation>
    </message>
    <message>
        <source>Лабораторные работы по физике</source>
        <translation>Physics laboratory works</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике</source>
        <translation>Physics laboratory work</translation>
    </message>
    <message>
        <source>Журнал результатов лабораторных работ</source>
        <translation>Journal of the laboratory works&apos; results</translation>
    </message>
</context>
<context>
    <name>OpenApplication</name>
    <message>
        <source>%1: нет экрана, на котором можно показать окно программы (не удалось подключиться к дисплею).
</source>
        <translation>%1: no display to show the program&apos;s window on (could not connect to the display).
</translation>
    </message>
</context>
<context>
    <name>Suite</name>
    <message>
        <source>Проверка закона сохранения импульса</source>
        <translation>Conservation of momentum</translation>
    </message>
    <message>
        <source>Углы отклонения двух шаров до и после упругого и неупругого удара</source>
        <translation>The angles of two balls before and after an elastic and an inelastic impact</translation>
    </message>
    <message>
        <source>Определение отношения теплоёмкостей воздуха Cp/Cv</source>
        <translation>The ratio of the heat capacities of air, Cp/Cv</translation>
    </message>
    <message>
        <source>Разности уровней воды в манометре после сжатия воздуха и выравнивания давления</source>
        <translation>The differences of the water levels in a manometer after the air is compressed and after its pressure evens out</translation>
    </message>
    <message>
        <source>Машина Атвуда</source>
        <translation>The Atwood machine</translation>
    </message>
    <message>
        <source>Время и пути равноускоренного движения грузов для расчёта g</source>
        <translation>The time and paths of the loads&apos; uniformly accelerated motion, to work out g</translation>
    </message>
    <message>
        <source>Физический маятник</source>
        <translation>The physical pendulum</translation>
    </message>
    <message>
        <source>Периоды колебаний маятника и его момент инерции</source>
        <translation>The periods of the pendulum and its moment of inertia</translation>
    </message>
    <message>
        <source>Маховик: момент инерции по падению груза</source>
        <translation>The flywheel: its moment of inertia from a falling load</translation>
    </message>
    <message>
        <source>Время падения груза и момент инерции маховика</source>
        <translation>The time of the load&apos;s fall and the moment of inertia of the flywheel</translation>
    </message>
    <message>
        <source>Физический практикум</source>
        <translation>Physics laboratory course</translation>
    </message>
    <message>
        <source>Выбор одной из пяти лабораторных работ по физике</source>
        <translation>Choose one of the five physics laboratory works</translation>
    </message>
    <message>
        <source>Журнал практикума</source>
        <translation>Course journal</translation>
    </message>
    <message>
        <source>Результаты всех студентов по пяти работам: проверка, графики, выгрузка</source>
        <translation>Every student&apos;s results of the five works: checks, charts, export</translation>
    </message>
</context>
</TS>
