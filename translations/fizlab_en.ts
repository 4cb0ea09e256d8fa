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
        <translation>the command «Сохранить результаты…» appends the table to the journal $FIZIKA_DIR/Kessor/results.txt (~/fizika/Kessor/results.txt by default)</translation>
    </message>
    <message>
        <source>команда «Сохранить результаты…» дописывает таблицу в журнал $FIZIKA_DIR/Varnok/results.txt (по умолчанию ~/fizika/Varnok/results.txt)</source>
        <translation>the command «Сохранить результаты…» appends the table to the journal $FIZIKA_DIR/Varnok/results.txt (~/fizika/Varnok/results.txt by default)</translation>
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
