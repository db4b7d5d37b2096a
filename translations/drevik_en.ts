<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CardFace</name>
    <message>
        <source>В</source>
        <comment>jack</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>Д</source>
        <comment>queen</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>К</source>
        <comment>king</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>Т</source>
        <comment>ace</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>ClubMenu</name>
    <message>
        <source>Клуб</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Статистика...</source>
        <translation>Statistics...</translation>
    </message>
</context>
<context>
    <name>DealLog</name>
    <message>
        <source>Левому</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Правому</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>тебе</source>
        <translation>you</translation>
    </message>
    <message>
        <source>болт</source>
        <translation>bolt</translation>
    </message>
    <message>
        <source>%1, на бочке</source>
        <translation>%1, on the barrel</translation>
    </message>
    <message>
        <source>%1, партия выиграна</source>
        <translation>%1, game won</translation>
    </message>
    <message>
        <source>%1, сидит на бочке</source>
        <translation>%1, sits on the barrel</translation>
    </message>
    <message>
        <source>на руках меньше 14 очков</source>
        <translation>under 14 points in hand</translation>
    </message>
    <message>
        <source>в прикупе две девятки</source>
        <translation>two nines in the prikup</translation>
    </message>
    <message>
        <source>на руках четыре девятки</source>
        <translation>four nines in hand</translation>
    </message>
    <message>
        <source>в прикупе меньше 5 очков</source>
        <translation>under 5 points in the prikup</translation>
    </message>
    <message>
        <source>Левый</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Правый</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Ты</source>
        <translation>You</translation>
    </message>
    <message>
        <source>пас</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>%1: сдача брошена, %2</source>
        <translation>%1: deal thrown in, %2</translation>
    </message>
    <message>
        <source>Золотая сдача: играешь ты, %1</source>
        <translation>Golden deal: you play, %1</translation>
    </message>
    <message>
        <source>Золотая сдача: играет %1, %2</source>
        <translation>Golden deal: %1 plays, %2</translation>
    </message>
    <message>
        <source>Прикуп твой за %1</source>
        <translation>The prikup is yours for %1</translation>
    </message>
    <message>
        <source>Прикуп взял %1 за %2</source>
        <translation>%1 took the prikup for %2</translation>
    </message>
    <message>
        <source>Прикуп: %1</source>
        <translation>Prikup: %1</translation>
    </message>
    <message>
        <source>Ты отдал %1: %2</source>
        <translation>You gave %1: %2</translation>
    </message>
    <message>
        <source>%1 отдал тебе: %2</source>
        <translation>%1 gave you: %2</translation>
    </message>
    <message>
        <source>Ты играешь %1</source>
        <translation>You play %1</translation>
    </message>
    <message>
        <source>%1 играет %2</source>
        <translation>%1 plays %2</translation>
    </message>
    <message>
        <source>%1: марьяж %2 (%3), козыри %2</source>
        <translation>%1: marriage %2 (%3), %2 is trump</translation>
    </message>
    <message>
        <source>Итог: %1 — %2</source>
        <translation>Result: %1 — %2</translation>
    </message>
    <message>
        <source>Взятка %1: %2 — взял ты, %3 оч.</source>
        <translation>Trick %1: %2 — taken by you, %3 pts.</translation>
    </message>
    <message>
        <source>Взятка %1: %2 — взял %3, %4 оч.</source>
        <translation>Trick %1: %2 — taken by %3, %4 pts.</translation>
    </message>
    <message>
        <source>%1: «%2»</source>
        <translation>%1: “%2”</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>отказано в доступе</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операция не позволена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>нет такого файла или каталога</source>
        <translation>no such file or directory</translation>
    </message>
    <message>
        <source>часть пути не является каталогом</source>
        <translation>a part of the path is not a directory</translation>
    </message>
    <message>
        <source>это каталог</source>
        <translation>it is a directory</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>на диске не осталось места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>слишком много уровней символических ссылок</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>устройство или ресурс занято</source>
        <translation>device or resource busy</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>файлы на разных файловых системах</source>
        <translation>the files are on different file systems</translation>
    </message>
    <message>
        <source>ресурс временно недоступен</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>прервано сигналом</source>
        <translation>interrupted by a signal</translation>
    </message>
    <message>
        <source>недопустимый аргумент</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>нет такого устройства или адреса</source>
        <translation>no such device or address</translation>
    </message>
    <message>
        <source>устаревший дескриптор файла</source>
        <translation>stale file handle</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>это каталог, а не файл</source>
        <translation>it is a directory, not a file</translation>
    </message>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation>it is a named pipe, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>FriendGame</name>
    <message>
        <source>Хозяин стола пропал, пробую снова… (попытка %1): %2</source>
        <translation>The host is gone, trying again… (attempt %1): %2</translation>
    </message>
    <message>
        <source>Ждём %1… %2:%3</source>
        <translation>Waiting for %1… %2:%3</translation>
    </message>
    <message>
        <source>За %1 пока играет компьютер</source>
        <translation>A computer plays for %1 meanwhile</translation>
    </message>
    <message>
        <source>Стол не принял ход: %1</source>
        <translation>The table did not take the move: %1</translation>
    </message>
    <message>
        <source>Стол прислал игру раньше, чем дал место.</source>
        <translation>The table sent a game before giving a seat.</translation>
    </message>
    <message>
        <source>Стол прислал игру чужого места.</source>
        <translation>The table sent the game of another seat.</translation>
    </message>
    <message>
        <source>Стол прислал игру старше той, что уже была.</source>
        <translation>The table sent a game older than the one already shown.</translation>
    </message>
    <message>
        <source>Свободно</source>
        <translation>Free</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Историю игр в файле %1 вести нельзя: %2. Игра продолжается без записи истории.</source>
        <translation>The game history cannot be kept in the file %1: %2. The game goes on without a history.</translation>
    </message>
    <message>
        <source>Файл истории игр %1 записан более новой версией программы (версия %2, эта знает версии до %3). Он оставлен как есть; игра продолжается без записи истории.</source>
        <translation>The game history file %1 was written by a newer version of the program (version %2; this one knows versions up to %3). It is left as it is; the game goes on without a history.</translation>
    </message>
    <message>
        <source>это символическая ссылка, а не файл</source>
        <translation>it is a symbolic link, not a file</translation>
    </message>
    <message>
        <source>Файл истории игр %1 открыт только для чтения. Игра продолжается без записи истории.</source>
        <translation>The game history file %1 is read-only. The game goes on without a history.</translation>
    </message>
    <message>
        <source>поврежден (%1)</source>
        <translation>is damaged (%1)</translation>
    </message>
    <message>
        <source>записан не этой программой</source>
        <translation>was not written by this program</translation>
    </message>
    <message>
        <source>Файл истории игр %1 %2. Он отложен под именем %3, история игр начата заново.</source>
        <translation>The game history file %1 %2. It was put aside as %3, and a new history is started.</translation>
    </message>
    <message>
        <source>он еще не обновлен до этой версии программы</source>
        <translation>it has not yet been brought up to this version of the program</translation>
    </message>
    <message>
        <source>он записан не этой программой</source>
        <translation>it was not written by this program</translation>
    </message>
    <message>
        <source>он записан более новой версией программы</source>
        <translation>it was written by a newer version of the program</translation>
    </message>
    <message>
        <source>Историю игр из файла %1 прочитать нельзя: %2.</source>
        <translation>The game history cannot be read from the file %1: %2.</translation>
    </message>
    <message>
        <source>Историю игр не удалось записать (%1). Игра продолжается без записи истории.</source>
        <translation>The game history could not be written (%1). The game goes on without a history.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>ru</source>
        <comment>this translation&apos;s code</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Сообщение длиннее 64 КиБ.</source>
        <translation>The message is longer than 64 KiB.</translation>
    </message>
    <message>
        <source>Сообщение не текстовое.</source>
        <translation>The message is not text.</translation>
    </message>
    <message>
        <source>Сообщение не в формате JSON.</source>
        <translation>The message is not JSON.</translation>
    </message>
    <message>
        <source>Сообщение неизвестного типа.</source>
        <translation>The message is of an unknown type.</translation>
    </message>
    <message>
        <source>В сообщении нет нужного поля или оно неверно.</source>
        <translation>The message lacks a field it needs, or the field is wrong.</translation>
    </message>
    <message>
        <source>У стола другая версия протокола игры: обнови программу у себя или у хозяина стола.</source>
        <translation>The table speaks another version of the game&apos;s protocol: update the program on your computer or the host&apos;s.</translation>
    </message>
    <message>
        <source>Слишком много сообщений подряд.</source>
        <translation>Too many messages in a row.</translation>
    </message>
    <message>
        <source>Сообщение не к месту: сначала нужно сесть за стол.</source>
        <translation>A message out of place: sit down at the table first.</translation>
    </message>
    <message>
        <source>Слишком долго не было ответа.</source>
        <translation>No answer came for too long.</translation>
    </message>
    <message>
        <source>Все места за столом заняты.</source>
        <translation>Every seat at the table is taken.</translation>
    </message>
    <message>
        <source>За столом уже сидит игрок с таким именем.</source>
        <translation>A player of that name already sits at the table.</translation>
    </message>
    <message>
        <source>Имя пустое, слишком длинное или с непечатными знаками.</source>
        <translation>The name is empty, too long or has unprintable characters.</translation>
    </message>
    <message>
        <source>Хозяин закрыл стол.</source>
        <translation>The host has closed the table.</translation>
    </message>
    <message>
        <source>Это решение не для твоего места за столом.</source>
        <translation>That decision is not for your seat at the table.</translation>
    </message>
    <message>
        <source>Сейчас решает другой игрок.</source>
        <translation>Another player decides now.</translation>
    </message>
    <message>
        <source>Игра сейчас ждёт другого решения.</source>
        <translation>The game waits for another decision now.</translation>
    </message>
    <message>
        <source>Такой карты у тебя нет.</source>
        <translation>You do not hold that card.</translation>
    </message>
    <message>
        <source>Эту карту сейчас ходить нельзя по правилам.</source>
        <translation>The rules do not let you play that card now.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <source>За столом нет такого места.</source>
        <translation>The table has no such seat.</translation>
    </message>
    <message>
        <source>Поиск столов в локальной сети не работает: служба Avahi (avahi-daemon) не запущена. Введите адрес стола.</source>
        <translation>Finding tables on the local network does not work: the Avahi service (avahi-daemon) is not running. Type in the table&apos;s address.</translation>
    </message>
    <message>
        <source>Поиск столов в локальной сети не работает: %1</source>
        <translation>Finding tables on the local network does not work: %1</translation>
    </message>
    <message>
        <source>Хозяин стола ненадолго ушёл.</source>
        <translation>The host has stepped away for a while.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Ноая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Партия еще не закончена. Начать новую игру?</source>
        <translation>The game is not over yet. Start a new game?</translation>
    </message>
    <message>
        <source>Подсказка: ходи %1</source>
        <translation>Hint: lead or play %1</translation>
    </message>
    <message>
        <source>Подсказка: Левому %1, Правому %2</source>
        <translation>Hint: %1 to Left, %2 to Right</translation>
    </message>
    <message>
        <source>Подсказка: пас</source>
        <translation>Hint: pass</translation>
    </message>
    <message>
        <source>Подсказка: ставь %1</source>
        <translation>Hint: bid %1</translation>
    </message>
    <message>
        <source>Подсказка: играй %1</source>
        <translation>Hint: declare %1</translation>
    </message>
    <message>
        <source>Подсказка: пересдать</source>
        <translation>Hint: redeal</translation>
    </message>
    <message>
        <source>Подсказка: играть эту сдачу</source>
        <translation>Hint: play this deal</translation>
    </message>
    <message>
        <source>Разбор сдачи</source>
        <translation>Deal analysis</translation>
    </message>
    <message>
        <source>Разбирать пока нечего: сдача не сыграна.</source>
        <translation>Nothing to analyse yet: no deal has been played.</translation>
    </message>
    <message>
        <source>Сыграть снова</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Сыграть сдачу снова можно между сдачами: доиграй эту.</source>
        <translation>A deal can be played again between deals: finish this one first.</translation>
    </message>
    <message>
        <source>Эту сдачу не удалось сдать снова.</source>
        <translation>This deal could not be dealt again.</translation>
    </message>
    <message>
        <source>Drevik — тренировочная сдача (не в зачет)</source>
        <translation>Drevik — practice deal (does not count)</translation>
    </message>
    <message>
        <source>её начал прежний член клуба с тем же именем</source>
        <translation>it was begun by an earlier club member of the same name</translation>
    </message>
    <message>
        <source>её запись повреждена</source>
        <translation>its record is damaged</translation>
    </message>
    <message>
        <source>Сесть за стол</source>
        <translation>Join a table</translation>
    </message>
    <message>
        <source>Компьютер обдумывает ход: сесть за другой стол можно, когда он походит.</source>
        <translation>The computer is thinking over its move: you can join another table once it has moved.</translation>
    </message>
    <message>
        <source>Drevik — стол %1</source>
        <translation>Drevik — table %1</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Игра за столом закончилась: %1</source>
        <translation>The game at the table has ended: %1</translation>
    </message>
    <message>
        <source>Сказать всем за столом (Enter)…</source>
        <translation>Say to everyone at the table (Enter)…</translation>
    </message>
    <message>
        <source>За столом с друзьями сдачу разбирают, когда она сыграна.</source>
        <translation>At a table with friends a deal is analysed once it has been played.</translation>
    </message>
    <message>
        <source>За столом с друзьями тренировочных сдач нет.</source>
        <translation>There are no practice deals at a table with friends.</translation>
    </message>
    <message>
        <source>Сильный</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Классик</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>%1 и %2, счёт %3 : %4 : %5</source>
        <translation>%1 and %2, score %3 : %4 : %5</translation>
    </message>
    <message>
        <source>Вы</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Левое место</source>
        <translation>Left seat</translation>
    </message>
    <message>
        <source>Правое место</source>
        <translation>Right seat</translation>
    </message>
    <message>
        <source>свободно, ждём друга</source>
        <translation>free, waiting for a friend</translation>
    </message>
    <message>
        <source>%1, за столом</source>
        <translation>%1, at the table</translation>
    </message>
    <message>
        <source>%1, нет связи</source>
        <translation>%1, connection lost</translation>
    </message>
    <message>
        <source>Ждём %1… %2:%3</source>
        <translation>Waiting for %1… %2:%3</translation>
    </message>
    <message>
        <source>За столом с друзьями ход не отменяется: решение друга не вернуть.</source>
        <translation>At a table with friends no move is taken back: a friend&apos;s decision cannot be undone.</translation>
    </message>
    <message>
        <source>%1: пока играет компьютер</source>
        <translation>%1: the computer plays for now</translation>
    </message>
    <message>
        <source>Решает %1…</source>
        <translation>%1 is deciding…</translation>
    </message>
    <message>
        <source>Она отложена в %1; новый стол начнёт новую игру.</source>
        <translation>It was put aside as %1; the new table begins a new game.</translation>
    </message>
    <message>
        <source>Отложить её не удалось: новый стол запишет свою игру на её место.</source>
        <translation>It could not be put aside: the new table will write its game in its place.</translation>
    </message>
    <message>
        <source>Стол закрыт</source>
        <translation>Table closed</translation>
    </message>
    <message>
        <source>Хозяин закрыл стол: игра за столом окончена. Твоя игра снова на экране, с того же места.</source>
        <translation>The host closed the table: the game at the table is over. Your own game is back on the screen, where you left it.</translation>
    </message>
</context>
<context>
    <name>RatingChart</name>
    <message>
        <source>Рейтинг после каждой партии</source>
        <translation>Rating after each game</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Game</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 Прочитано членов клуба: %2. Перед первой записью прежний файл будет сохранён как %3.</source>
        <translation>%1 Club members read: %2. Before it is first written, the old file will be kept as %3.</translation>
    </message>
    <message>
        <source>Файл клуба %1 не записан: %2.</source>
        <translation>The club file %1 was not written: %2.</translation>
    </message>
    <message>
        <source>в нём %1 байт, а в клубе может быть не больше %2 членов (%3 байт)</source>
        <translation>it holds %1 bytes, and a club has at most %2 members (%3 bytes)</translation>
    </message>
    <message>
        <source>Не удалось создать файл клуба %1: %2.</source>
        <translation>Could not create the club file %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл клуба %1: %2. Он останется как есть.</source>
        <translation>Could not read the club file %1: %2. It is left as it is.</translation>
    </message>
    <message>
        <source>Файл клуба %1 не прочитан: %2. Он останется как есть.</source>
        <translation>The club file %1 was not read: %2. It is left as it is.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл клуба %1: %2.</source>
        <translation>Could not read the club file %1: %2.</translation>
    </message>
    <message>
        <source>Файл клуба %1 обрывается на неполной записи (%2 байт из %3).</source>
        <translation>The club file %1 ends in an incomplete record (%2 bytes of %3).</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию %1: %2. Файл клуба %3 не записан.</source>
        <translation>Could not save the copy %1: %2. The club file %3 was not written.</translation>
    </message>
    <message>
        <source>прежняя копия только для чтения</source>
        <translation>the earlier copy is read-only</translation>
    </message>
    <message>
        <source>Файл клуба %1 только для чтения: он останется как есть, изменения в клубе сохранены не будут.</source>
        <translation>The club file %1 is read-only: it is left as it is, and changes to the club will not be saved.</translation>
    </message>
    <message>
        <source>Не удалось записать файл клуба %1: %2. Прежний файл не тронут.</source>
        <translation>Could not write the club file %1: %2. The old file is untouched.</translation>
    </message>
    <message>
        <source>Не удалось записать файл клуба %1: %2. Файл не создан.</source>
        <translation>Could not write the club file %1: %2. No file was made.</translation>
    </message>
    <message>
        <source>В клубе уже %1 членов, больше в нём быть не может. Чтобы записаться, кому-то придётся выйти из клуба.</source>
        <translation>The club already has %1 members and can hold no more. To join, someone has to leave the club first.</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>4 девятки с раздачи</source>
        <translation>4 nines dealt</translation>
    </message>
    <message>
        <source>получивший при раздаче четыре девятки может бросить карты.</source>
        <translation>a player dealt four nines may throw the deal in.</translation>
    </message>
    <message>
        <source>Меньше 14 очков с раздачи</source>
        <translation>Under 14 points dealt</translation>
    </message>
    <message>
        <source>получивший при раздаче меньше 14 очков может бросить карты.</source>
        <translation>a player dealt under 14 points may throw the deal in.</translation>
    </message>
    <message>
        <source>2 девятки в прикупе</source>
        <translation>2 nines in the prikup</translation>
    </message>
    <message>
        <source>взявший прикуп с двумя девятками может бросить карты.</source>
        <translation>the player who takes a prikup with two nines in it may throw the deal in.</translation>
    </message>
    <message>
        <source>Прикуп меньше 5 очков</source>
        <translation>Prikup under 5 points</translation>
    </message>
    <message>
        <source>взявший прикуп, в котором меньше 5 очков, может бросить карты.</source>
        <translation>the player who takes a prikup worth under 5 points may throw the deal in.</translation>
    </message>
    <message>
        <source>Первым ходом не хвалют</source>
        <translation>No marriage on the first trick</translation>
    </message>
    <message>
        <source>на первой взятке хвали не объявляются: ход дамой или королём пары — простой ход.</source>
        <translation>no marriage is declared on the first trick: leading the queen or king of a pair is a plain lead.</translation>
    </message>
    <message>
        <source>Золотой кон</source>
        <translation>Golden round</translation>
    </message>
    <message>
        <source>первые три сдачи партии играются без торговли: по очереди Левый, Правый и ты играете 120, а очки этих сдач записываются вдвойне.</source>
        <translation>the first three deals of a game are played without an auction: Left, Right and you in turn play 120, and the points of these deals count double.</translation>
    </message>
    <message>
        <source>3 болта подряд минус 120</source>
        <translation>3 bolts in a row minus 120</translation>
    </message>
    <message>
        <source>третий болт подряд снимает 120 очков (ниже бочки).</source>
        <translation>a third bolt in a row costs 120 points (below the barrel).</translation>
    </message>
    <message>
        <source>Чтоб закончить, надо сыграть 120</source>
        <translation>To finish, one must play 120</translation>
    </message>
    <message>
        <source>с бочки выходят, сыграв 120 и больше; иначе нужно сыграть 125.</source>
        <translation>a player leaves the barrel by making a contract of 120 or more; otherwise 125 is needed.</translation>
    </message>
    <message>
        <source>Железно: 3 болта на бочке минус 120</source>
        <translation>Ironclad: 3 bolts on the barrel minus 120</translation>
    </message>
    <message>
        <source>три сдачи на бочке без выхода снимают 120 очков.</source>
        <translation>three deals on the barrel without getting off cost 120 points.</translation>
    </message>
    <message>
        <source>Железно: 3й раз с бочки — в ноль</source>
        <translation>Ironclad: 3rd fall off the barrel — to 0</translation>
    </message>
    <message>
        <source>упавший с бочки в третий раз начинает с нуля.</source>
        <translation>a player who falls off the barrel for the third time starts again from zero.</translation>
    </message>
    <message>
        <source>Тысяча — правила этой программы</source>
        <translation>Thousand — the rules of this program</translation>
    </message>
    <message>
        <source>Колода и раздача</source>
        <translation>The deck and the deal</translation>
    </message>
    <message>
        <source>Играют втроём: ты, Левый и Правый. В колоде 24 карты, от девятки до туза в четырёх мастях. Карты по старшинству и очкам: туз — 11, десятка — 10, король — 4, дама — 3, валет — 2, девятка — 0; всего в колоде 120 очков. Сдающий меняется по кругу; каждый получает по семь карт, три карты идут в прикуп.</source>
        <translation>Three play: you, Left and Right. The deck has 24 cards, nine to ace in four suits. The cards by rank and points: ace — 11, ten — 10, king — 4, queen — 3, jack — 2, nine — 0; the whole deck holds 120 points. The dealer changes in turn; each player gets seven cards, and three cards go to the prikup.</translation>
    </message>
    <message>
        <source>Брошенная сдача</source>
        <translation>Throwing a deal in</translation>
    </message>
    <message>
        <source>Если это разрешено в «Настроечках» (см. ниже), игрок может бросить карты: с четырьмя девятками или меньше чем 14 очками на руках после раздачи, а взявший прикуп — с двумя девятками в прикупе или прикупом меньше 5 очков. Тогда тот же сдающий сдаёт снова. Компьютерные игроки бросают карты с меньше чем 14 очками всегда, с четырьмя девятками — если рука не тянет на 120, из‑за прикупа — если рука слабее их ставки.</source>
        <translation>Where the Settings allow it (see below), a player may throw the deal in: with four nines or under 14 points in hand after the deal, and the player who takes the prikup with two nines in the prikup or a prikup worth under 5 points. The same dealer then deals again. The computer players always throw in with under 14 points, with four nines when the hand is not worth 120, and over the prikup when the hand is weaker than their bid.</translation>
    </message>
    <message>
        <source>Торговля</source>
        <translation>The auction</translation>
    </message>
    <message>
        <source>Торговлю начинает сдающий, и спасовать первым ходом он не может: его ставка — 100. Дальше по кругу каждый либо повышает ставку на 5, либо пасует и выбывает из торговли. Ставить можно не больше 120 плюс хвали, которые есть на руках. Когда остаётся один игрок, он берёт прикуп за свою последнюю ставку.</source>
        <translation>The dealer opens the auction and cannot pass on the first turn: the opening bid is 100. Then, in turn, each player either raises the bid by 5 or passes and drops out of the auction. No one may bid more than 120 plus the marriages in hand. When one player is left, that player takes the prikup for their last bid.</translation>
    </message>
    <message>
        <source>Прикуп, снос и заявка</source>
        <translation>The prikup, passing cards and the contract</translation>
    </message>
    <message>
        <source>Прикуп открывается всем, и взявший забирает его себе. Затем он отдаёт по одной карте каждому сопернику (ты — сначала Левому, потом Правому; «Взад» возвращает отданное, «Берите» — отдать). Если прикуп взял компьютер, он передаёт тебе карту — нажми «Берем». После этого взявший прикуп назначает игру: не меньше своей ставки и не больше 120 плюс хвали на руках.</source>
        <translation>The prikup is shown to all, and its taker adds it to their hand. Then the taker passes one card to each opponent (you pass to Left first, then to Right; “Back” takes the cards back, “Give” hands them over). When a computer took the prikup, it passes you a card — press “Take”. After that the taker declares the contract: no less than their bid and no more than 120 plus the marriages in hand.</translation>
    </message>
    <message>
        <source>Розыгрыш</source>
        <translation>The play</translation>
    </message>
    <message>
        <source>Играется восемь взяток; первым ходит взявший прикуп. Ходить нужно в масть; нет масти — козырем; нет и козыря — любой картой. Перебивать не обязательно. Взятку берёт старший козырь, а без козырей — старшая карта масти хода. Взявший взятку ходит следующим.</source>
        <translation>Eight tricks are played; the prikup&apos;s taker leads first. You must follow suit; with no card of the suit, play a trump; with no trump either, any card. You need not beat the cards played. The highest trump takes the trick, or without trumps the highest card of the suit led. The winner of a trick leads the next.</translation>
    </message>
    <message>
        <source>Хвали и козырь</source>
        <translation>Marriages and trumps</translation>
    </message>
    <message>
        <source>Хваль (марьяж) — дама и король одной масти на одной руке. Кто начинает взятку дамой или королём такой пары, тот объявляет хваль: получает её очки — пики 40, трефы 60, бубны 80, черви 100 — и её масть становится козырем до следующей хвали. До первой хвали козыря нет. Хвалить может каждый игрок, не только взявший прикуп.</source>
        <translation>A marriage is the queen and king of one suit in one hand. Whoever leads to a trick with the queen or king of such a pair declares the marriage: they score its points — spades 40, clubs 60, diamonds 80, hearts 100 — and its suit becomes trump until the next marriage. There is no trump before the first marriage. Any player may declare a marriage, not only the prikup&apos;s taker.</translation>
    </message>
    <message>
        <source>Подсчёт</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>Взявший прикуп, набравший взятками и хвалями не меньше своей заявки, записывает заявку; не набравший — списывает её. Соперники записывают свои очки, округлённые до 5. Сдача без очков — болт. В золотой сдаче всё записывается вдвойне.</source>
        <translation>The prikup&apos;s taker who makes at least the contract with tricks and marriages scores the contract; one who falls short loses it. The opponents score their own points, rounded to 5. A deal without points is a bolt. In a golden deal everything counts double.</translation>
    </message>
    <message>
        <source>Бочка и конец партии</source>
        <translation>The barrel and the end of a game</translation>
    </message>
    <message>
        <source>Игра идёт до 1000. Кто доходит до 880, садится на бочку: у него ставится ровно 880. С бочки выходят, только взяв прикуп и выполнив заявку не меньше 120 (или 125 — см. ниже); тогда партия выиграна. Очки, набранные на бочке без этого, не записываются: каждая такая сдача отмечается, и после третьей игрок падает на 120 очков. Неудачная игра на бочке сбрасывает его сразу: на заявку, если она больше 120, иначе на 120. Кто падает с бочки в третий раз, начинает с нуля.</source>
        <translation>The game goes to 1000. Whoever reaches 880 gets on the barrel: their score is set to exactly 880. The only way off the barrel is to take the prikup and make a contract of at least 120 (or 125 — see below); that wins the game. Points made on the barrel otherwise are not scored: each such deal is marked, and after the third the player falls by 120 points. A failed contract on the barrel drops the player at once: by the contract if it is over 120, else by 120. Whoever falls off the barrel for the third time starts again from zero.</translation>
    </message>
    <message>
        <source>Клуб и рейтинг</source>
        <translation>The club and the rating</translation>
    </message>
    <message>
        <source>Каждая партия записывается члену клуба. Выиграл — в результат идёт сумма того, чего обоим соперникам не хватило до 1000; проиграл — твой счёт минус 1000. «Результат» — сумма по всем партиям, «Игр» — их число, «Рейтинг» — результат, делённый на число игр.</source>
        <translation>Every game is recorded for a club member. A win adds what both opponents lacked of 1000 to the result; a loss adds your score minus 1000. “Result” is the sum over all games, “#” their number, “Rating” the result divided by the number of games.</translation>
    </message>
    <message>
        <source>Правила в «Настроечках»</source>
        <translation>The rules in the Settings</translation>
    </message>
    <message>
        <source>Отмеченные ✔ действуют сейчас; менять их можно между партиями.</source>
        <translation>Those marked ✔ are in force now; they can be changed between games.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>в строке %1 %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1 байт, а больше %2 не бывает</source>
        <translation>%1 bytes, and it is never larger than %2</translation>
    </message>
    <message>
        <source>%1 Он переименован в %2, сохранённые в нём игры продолжить нельзя.</source>
        <translation>%1 It was renamed to %2; the games saved in it cannot be continued.</translation>
    </message>
    <message>
        <source>Файл сохранённых игр %1 не записан: в нём было бы %2.</source>
        <translation>The saved games file %1 was not written: it would hold %2.</translation>
    </message>
    <message>
        <source>Файл сохранённых игр %1 только для чтения: игра в нём не сохранена.</source>
        <translation>The saved games file %1 is read-only: the game was not saved in it.</translation>
    </message>
    <message>
        <source>Файл сохранённых игр %1 не записан: %2.</source>
        <translation>The saved games file %1 was not written: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл сохранённых игр %1: %2. Прежний файл не тронут.</source>
        <translation>Could not write the saved games file %1: %2. The old file is untouched.</translation>
    </message>
    <message>
        <source>Не удалось записать файл сохранённых игр %1: %2. Файл не создан.</source>
        <translation>Could not write the saved games file %1: %2. No file was made.</translation>
    </message>
    <message>
        <source>строка %1 длиннее %2 байт</source>
        <translation>line %1 is longer than %2 bytes</translation>
    </message>
    <message>
        <source>он обрывается посреди строки %1</source>
        <translation>it breaks off in the middle of line %1</translation>
    </message>
    <message>
        <source>в первой строке нет метки &quot;%1&quot;</source>
        <translation>the first line lacks the mark &quot;%1&quot;</translation>
    </message>
    <message>
        <source>нет пробела между именем и игрой</source>
        <translation>no space between the name and the game</translation>
    </message>
    <message>
        <source>неверно записано имя</source>
        <translation>the name is written wrongly</translation>
    </message>
    <message>
        <source>имя повторяется</source>
        <translation>the name is repeated</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл сохранённых игр %1: %2. Он останется как есть, и игры сохраняться не будут.</source>
        <translation>Could not read the saved games file %1: %2. It is left as it is, and games will not be saved.</translation>
    </message>
    <message>
        <source>Файл сохранённых игр %1 не прочитан: в нём %2.</source>
        <translation>The saved games file %1 was not read: it holds %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл сохранённых игр %1: %2.</source>
        <translation>Could not read the saved games file %1: %2.</translation>
    </message>
    <message>
        <source>Файл сохранённых игр %1 повреждён: %2.</source>
        <translation>The saved games file %1 is damaged: %2.</translation>
    </message>
    <message>
        <source>Игра не сохранена в %1: в имени нулевой байт.</source>
        <translation>The game was not saved in %1: the name holds a zero byte.</translation>
    </message>
    <message>
        <source>Игра не сохранена в %1: в её записи перевод строки.</source>
        <translation>The game was not saved in %1: its record holds a line break.</translation>
    </message>
    <message>
        <source>Игра не сохранена в %1: её строка длиннее %2 байт.</source>
        <translation>The game was not saved in %1: its line is longer than %2 bytes.</translation>
    </message>
    <message>
        <source>все %1 копий, от %2 до %3, уже заняты</source>
        <translation>all %1 copies, %2 to %3, are taken</translation>
    </message>
    <message>
        <source>%1 Переименовать его в копию не удалось: %2. Он останется как есть, и игры сохраняться не будут.</source>
        <translation>%1 It could not be renamed to a copy: %2. It stays as it is, and games will not be saved.</translation>
    </message>
    <message>
        <source>неверно записан ключ члена клуба</source>
        <translation>the club member&apos;s key is written wrongly</translation>
    </message>
    <message>
        <source>Сохранённую игру не удалось продолжить: %1. Она отложена в файл %2, начинается новая игра.</source>
        <translation>The saved game could not be taken up: %1. It is kept in the file %2; a new game begins.</translation>
    </message>
    <message>
        <source>Сохранённую игру не удалось продолжить: %1. Отложить её не удалось: %2. Начинается новая игра, но сохраняться она не будет, чтобы не затереть прежнюю.</source>
        <translation>The saved game could not be taken up: %1. It could not be kept aside: %2. A new game begins, but it will not be saved, so as not to overwrite the old one.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Файл настроек &quot;%1&quot; не прочитан: %2. Он останется как есть, настройки этого сеанса в нём не сохранятся.</source>
        <translation>The settings file &quot;%1&quot; was not read: %2. It is left as it is, and this session&apos;s settings will not be saved in it.</translation>
    </message>
    <message>
        <source>в нём %1 байт, а настройки занимают не больше %2</source>
        <translation>it holds %1 bytes, and settings take at most %2</translation>
    </message>
    <message>
        <source>Файл настроек &quot;%1&quot; только для чтения. Он останется как есть, настройки этого сеанса в нём не сохранятся.</source>
        <translation>The settings file &quot;%1&quot; is read-only. It is left as it is, and this session&apos;s settings will not be saved in it.</translation>
    </message>
</context>
<context>
    <name>StandingsChart</name>
    <message>
        <source>Счет партии по сдачам</source>
        <translation>The game’s score deal by deal</translation>
    </message>
    <message>
        <source>Ты</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Левый</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Правый</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Бочка (880)</source>
        <translation>Barrel (880)</translation>
    </message>
    <message>
        <source>Сдача</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Ставишь ?</source>
        <translation>Bidding?</translation>
    </message>
    <message>
        <source>Дави &quot;ПАС&quot;</source>
        <translation>Press &quot;Pass&quot;</translation>
    </message>
    <message>
        <source>Ты доторговался до %1</source>
        <translation>You won the auction at %1</translation>
    </message>
    <message>
        <source>Левый доторговался до %1</source>
        <translation>Left won the auction at %1</translation>
    </message>
    <message>
        <source>Правый доторговался до %1</source>
        <translation>Right won the auction at %1</translation>
    </message>
    <message>
        <source>Твое</source>
        <translation>Yours</translation>
    </message>
    <message>
        <source>Левый взял</source>
        <translation>Left took it</translation>
    </message>
    <message>
        <source>Правый взял</source>
        <translation>Right took it</translation>
    </message>
    <message>
        <source>Ты бросил карты: %1</source>
        <translation>You threw in: %1</translation>
    </message>
    <message>
        <source>Левый бросил карты: %1</source>
        <translation>Left threw in: %1</translation>
    </message>
    <message>
        <source>Правый бросил карты: %1</source>
        <translation>Right threw in: %1</translation>
    </message>
    <message>
        <source>меньше 14 очков</source>
        <translation>under 14 points</translation>
    </message>
    <message>
        <source>в прикупе 2 девятки</source>
        <translation>2 nines in the prikup</translation>
    </message>
    <message>
        <source>4 девятки</source>
        <translation>4 nines</translation>
    </message>
    <message>
        <source>прикуп меньше 5 очков</source>
        <translation>prikup under 5 points</translation>
    </message>
    <message>
        <source>Твой ход счас</source>
        <translation>Your move now</translation>
    </message>
    <message>
        <source>Щас ты ходишь</source>
        <translation>You&apos;re up</translation>
    </message>
    <message>
        <source>Ходи</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>С тебя карта</source>
        <translation>A card from you</translation>
    </message>
    <message>
        <source>Тебя все ждем</source>
        <translation>We&apos;re all waiting</translation>
    </message>
    <message>
        <source>Оставь ее себе. Так не ходют.</source>
        <translation>Keep that one. Not how it&apos;s done.</translation>
    </message>
    <message>
        <source>Ну тока не этой</source>
        <translation>Anything but that one</translation>
    </message>
    <message>
        <source>Смотри с чего я зашел</source>
        <translation>Look what was led</translation>
    </message>
    <message>
        <source>У тебя есть нормальная масть</source>
        <translation>You&apos;ve got the right suit</translation>
    </message>
    <message>
        <source>Неплохо для другого раза</source>
        <translation>Nice, but save it for later</translation>
    </message>
    <message>
        <source>Козырем пожалуйста</source>
        <translation>A trump, please</translation>
    </message>
    <message>
        <source>Козырьком брось</source>
        <translation>Throw a trump</translation>
    </message>
    <message>
        <source>Нее козырь давай</source>
        <translation>Nope, a trump</translation>
    </message>
    <message>
        <source>Смотри свои карты</source>
        <translation>Check your cards</translation>
    </message>
    <message>
        <source>А козыря че зажимаешь</source>
        <translation>Why hold back the trumps?</translation>
    </message>
    <message>
        <source>Пас</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Ставлю %1</source>
        <translation>I bid %1</translation>
    </message>
    <message>
        <source>Мой золотой</source>
        <translation>My golden</translation>
    </message>
    <message>
        <source>Играю %1</source>
        <translation>I play %1</translation>
    </message>
    <message>
        <source>Отдай карту сперва левому</source>
        <translation>Give a card to Left first</translation>
    </message>
    <message>
        <source>А теперь правому</source>
        <translation>And now to Right</translation>
    </message>
    <message>
        <source>Дави &quot;Берите&quot;</source>
        <translation>Press &quot;Give&quot;</translation>
    </message>
    <message>
        <source>Дави &quot;Берем&quot;</source>
        <translation>Press &quot;Take&quot;</translation>
    </message>
    <message>
        <source>Начали с начала.</source>
        <translation>A fresh start.</translation>
    </message>
    <message>
        <source>Начали с начала. В настройках можно поменять условия (F5)</source>
        <translation>A fresh start. The rules can be changed in the settings (F5)</translation>
    </message>
    <message>
        <source>Замесить - следующая сдача</source>
        <translation>Deal - the next deal</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Берем</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Берите</source>
        <translation>Give</translation>
    </message>
    <message>
        <source>Фон стола и цвет надписей — правой кнопкой по столу; окно можно растянуть</source>
        <translation>The table&apos;s background and the label colours: right-click the table; the window can be stretched</translation>
    </message>
</context>
<context>
    <name>drevik::AboutDialog</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Игрушка &quot;Drevik&quot;.</source>
        <translation>The game &quot;Drevik&quot;.</translation>
    </message>
    <message>
        <source>%1 г.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Автор: %1</source>
        <translation>Author: %1</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Mail</translation>
    </message>
</context>
<context>
    <name>drevik::AnalysisBoard</name>
    <message>
        <source>Прикуп</source>
        <translation>Prikup</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>drevik::AnalysisWindow</name>
    <message>
        <source>Разбор сдачи</source>
        <translation>Deal analysis</translation>
    </message>
    <message>
        <source>Разбор: %p%</source>
        <translation>Analysis: %p%</translation>
    </message>
    <message>
        <source>Сыграть снова</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Копировать сдачу</source>
        <translation>Copy deal</translation>
    </message>
    <message>
        <source>Открыть сдачу…</source>
        <translation>Open deal…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Твои ходы:</source>
        <translation>Your cards:</translation>
    </message>
    <message>
        <source>Сдача</source>
        <translation>The deal</translation>
    </message>
    <message>
        <source>Торговля, прикуп и снос</source>
        <translation>Auction, prikup and pass</translation>
    </message>
    <message>
        <source>Взятка %1, ход %2</source>
        <translation>Trick %1, card %2</translation>
    </message>
    <message>
        <source>Сдачу не удалось разыграть заново: %1.</source>
        <translation>The deal could not be played again: %1.</translation>
    </message>
    <message>
        <source>Сдавал: %1.</source>
        <translation>Dealer: %1.</translation>
    </message>
    <message>
        <source>Все руки открыты, прикуп — посередине.</source>
        <translation>Every hand open, the prikup in the middle.</translation>
    </message>
    <message>
        <source>пас</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Торговля: %1.</source>
        <translation>Auction: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Взятку взял: %1.</source>
        <translation>Trick taken by: %1.</translation>
    </message>
    <message>
        <source>Идет разбор хода…</source>
        <translation>Analysing this card…</translation>
    </message>
    <message>
        <source>Ход был единственным.</source>
        <translation>The only card that could be played.</translation>
    </message>
    <message>
        <source>%1  %2: %3 вместо %4</source>
        <translation>%1  %2: %3 instead of %4</translation>
    </message>
    <message>
        <source>%1  лучший ход при открытых картах</source>
        <translation>%1  the best card with every hand open</translation>
    </message>
    <message>
        <source>При открытых картах: %1</source>
        <translation>With every hand open: %1</translation>
    </message>
    <message>
        <source>По тому, что было видно: %1</source>
        <translation>On what could be seen: %1</translation>
    </message>
    <message>
        <source>По тому, что было видно, ход был верным: помешали скрытые карты.</source>
        <translation>On what could be seen the card was right: the hidden cards were against it.</translation>
    </message>
    <message>
        <source>И по тому, что было видно, лучше был %1.</source>
        <translation>On what could be seen, too, %1 was better.</translation>
    </message>
    <message>
        <source>Контракт: идет разбор…</source>
        <translation>Contract: analysing…</translation>
    </message>
    <message>
        <source>контракт выполним</source>
        <translation>the contract can be made</translation>
    </message>
    <message>
        <source>контракт не выполнить</source>
        <translation>the contract cannot be made</translation>
    </message>
    <message>
        <source>Идет разбор сдачи…</source>
        <translation>Analysing the deal…</translation>
    </message>
    <message>
        <source>В этой сдаче карты не разыгрывались.</source>
        <translation>No cards were played in this deal.</translation>
    </message>
    <message>
        <source>Ни одного хода в убыток при открытых картах.</source>
        <translation>Not one card lost points with every hand open.</translation>
    </message>
    <message>
        <source>Отдано очков: %1; дороже всего — %2 (%3).</source>
        <translation>Points given up: %1; the costliest card: %2 (%3).</translation>
    </message>
    <message>
        <source>Ошибок: %1, оправданных по видимому: %2.</source>
        <translation>Mistakes: %1, excused by what could be seen: %2.</translation>
    </message>
    <message>
        <source>(разбор еще идет)</source>
        <translation>(still analysing)</translation>
    </message>
    <message>
        <source>Взятка %1: %2</source>
        <translation>Trick %1: %2</translation>
    </message>
    <message>
        <source>Открыть сдачу</source>
        <translation>Open deal</translation>
    </message>
    <message>
        <source>Разобрать</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Сыграть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Вставь текст сдачи (его дает «Копировать сдачу»):</source>
        <translation>Paste the deal&apos;s text (as «Copy deal» gives it):</translation>
    </message>
    <message>
        <source>Это не текст сдачи: %1.</source>
        <translation>This is not a deal&apos;s text: %1.</translation>
    </message>
    <message>
        <source>Очки — исход сдачи для твоей стороны: результат разыгрывающего против каждого из защитников, за вычетом их очков.</source>
        <translation>Points are the deal&apos;s outcome for your side: the declarer&apos;s result against each defender, less the defenders&apos; points.</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 to %2, %3 to %4</translation>
    </message>
    <message>
        <source>✓  Снос из лучших: очков при лучшей игре — %1.</source>
        <translation>✓  One of the best passes: %1 points with best play.</translation>
    </message>
    <message>
        <source>Взятка %1, ход %2; козырь %3</source>
        <translation>Trick %1, card %2; trumps %3</translation>
    </message>
    <message>
        <source> (сильный игрок: %1)</source>
        <translation> (the strong player: %1)</translation>
    </message>
    <message>
        <source>%1  Снос: очков при лучшей игре — %2; лучший снос (%3) дал бы %4: %5.</source>
        <translation>%1  The pass: %2 points with best play; the best pass (%3) would have given %4: %5.</translation>
    </message>
    <message>
        <source>По тому, что было видно, сильный игрок снес бы: %1.</source>
        <translation>On what could be seen, the strong player would have passed: %1.</translation>
    </message>
    <message>
        <source>%1  Заказ стоил очков результата: %2.</source>
        <translation>%1  The contract cost %2 points of the result.</translation>
    </message>
    <message>
        <source>По тому, что было видно, сильный игрок заказал бы %1.</source>
        <translation>On what could be seen, the strong player would have declared %1.</translation>
    </message>
    <message>
        <source>Прикуп достался: %1; снос: %2.</source>
        <translation>The prikup went to: %1; passed: %2.</translation>
    </message>
    <message>
        <source>Разыгрывающий: %1, заказ %2; очков при лучшей игре с обеих сторон — %3: %4.</source>
        <translation>Declarer: %1, contract %2; with best play on both sides, %3 points: %4.</translation>
    </message>
</context>
<context>
    <name>drevik::BidDialog</name>
    <message>
        <source>У тебя меньше 14 очков</source>
        <translation>You have under 14 points</translation>
    </message>
    <message>
        <source>В прикупе 2 девятки</source>
        <translation>2 nines in the prikup</translation>
    </message>
    <message>
        <source>У тебя 4 девятки</source>
        <translation>You have 4 nines</translation>
    </message>
    <message>
        <source>У меня меньше 14 очков</source>
        <translation>I have under 14 points</translation>
    </message>
    <message>
        <source>У меня 4 девятки</source>
        <translation>I have 4 nines</translation>
    </message>
    <message>
        <source>Хваль не нужная, да ?</source>
        <translation>Marriage not needed, right?</translation>
    </message>
    <message>
        <source>Прикуп меньше 5 очков</source>
        <translation>Prikup under 5 points</translation>
    </message>
    <message>
        <source>Моя ставка</source>
        <translation>My bid</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Моя ставка будет...</source>
        <translation>My bid will be...</translation>
    </message>
    <message>
        <source>Ставлю </source>
        <translation>I bid </translation>
    </message>
    <message>
        <source>Ставлю</source>
        <translation>Bid</translation>
    </message>
    <message>
        <source>Пас</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Заявление игры.</source>
        <translation>Declaring the contract.</translation>
    </message>
    <message>
        <source>Играю </source>
        <translation>I play </translation>
    </message>
    <message>
        <source>Погнали</source>
        <translation>Let&apos;s go</translation>
    </message>
    <message>
        <source>Нужная</source>
        <translation>Needed</translation>
    </message>
    <message>
        <source>Аха</source>
        <translation>Yep</translation>
    </message>
    <message>
        <source>Левый: Не хочу играть !</source>
        <translation>Left: I won&apos;t play this!</translation>
    </message>
    <message>
        <source>Правый: Не буду играть !</source>
        <translation>Right: Not playing this!</translation>
    </message>
    <message>
        <source>Плевать</source>
        <translation>Don&apos;t care</translation>
    </message>
    <message>
        <source>Не стоит</source>
        <translation>Better not</translation>
    </message>
    <message>
        <source>Ответь мне.</source>
        <translation>Answer me.</translation>
    </message>
    <message>
        <source>Пересдать ?</source>
        <translation>Redeal?</translation>
    </message>
    <message>
        <source>Вопрос такой</source>
        <translation>A question</translation>
    </message>
    <message>
        <source>Без хвали — не выше %1</source>
        <translation>No marriage in hand: %1 at most</translation>
    </message>
    <message>
        <source>С хвалями — не выше %1</source>
        <translation>The marriages in hand allow %1 at most</translation>
    </message>
</context>
<context>
    <name>drevik::ClubWindow</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Игр</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Клуб &quot;DREVIK&quot;</source>
        <translation>Club &quot;DREVIK&quot;</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Пароль не верен</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>В клубе еще никого нет. Нажми «Новый», чтобы записаться.</source>
        <translation>Nobody is in the club yet. Press “New” to join.</translation>
    </message>
    <message>
        <source>Такой уже ЕСТЬ.</source>
        <translation>That name is TAKEN.</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>drevik::DealLogWindow</name>
    <message>
        <source>Запись сдачи</source>
        <translation>Deal log</translation>
    </message>
    <message>
        <source>Сдача еще не началась.</source>
        <translation>The deal has not begun yet.</translation>
    </message>
</context>
<context>
    <name>drevik::HostDialog</name>
    <message>
        <source>компьютер: классический</source>
        <translation>computer: classic</translation>
    </message>
    <message>
        <source>компьютер: сильный</source>
        <translation>computer: strong</translation>
    </message>
    <message>
        <source>компьютер: мастер</source>
        <translation>computer: master</translation>
    </message>
    <message>
        <source>компьютер: новичок</source>
        <translation>computer: novice</translation>
    </message>
    <message>
        <source>Открыть стол</source>
        <translation>Open a table</translation>
    </message>
    <message>
        <source>Левое место:</source>
        <translation>Left seat:</translation>
    </message>
    <message>
        <source>Правое место:</source>
        <translation>Right seat:</translation>
    </message>
    <message>
        <source>друг</source>
        <translation>a friend</translation>
    </message>
    <message>
        <source>его скажите друзьям</source>
        <translation>tell it to your friends</translation>
    </message>
    <message>
        <source>Пароль стола:</source>
        <translation>Table password:</translation>
    </message>
    <message>
        <source>любой свободный</source>
        <translation>any free one</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Друзья садятся за стол по адресу:</source>
        <translation>Friends join the table at:</translation>
    </message>
    <message>
        <source>За столом:</source>
        <translation>At the table:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Начать сейчас: на свободные места сядут классические компьютеры</source>
        <translation>Start now: classic computers take the free seats</translation>
    </message>
    <message>
        <source>Закрыть стол</source>
        <translation>Close the table</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Продолжить игру стола: %1</source>
        <translation>Go on with the table&apos;s game: %1</translation>
    </message>
    <message>
        <source>Игра идёт.</source>
        <translation>The game is on.</translation>
    </message>
    <message>
        <source>Игра начнётся, когда друзья сядут за стол, или сразу по «Начать».</source>
        <translation>The game begins when the friends have sat down, or at once with “Start”.</translation>
    </message>
    <message>
        <source>Хотя бы одно место — для друга</source>
        <translation>At least one seat must be a friend&apos;s</translation>
    </message>
    <message>
        <source>Нужен пароль стола</source>
        <translation>The table needs a password</translation>
    </message>
</context>
<context>
    <name>drevik::JoinDialog</name>
    <message>
        <source>Сесть за стол</source>
        <translation>Join a table</translation>
    </message>
    <message>
        <source>Столы в локальной сети:</source>
        <translation>Tables on the local network:</translation>
    </message>
    <message>
        <source>имя или адрес компьютера</source>
        <translation>computer name or address</translation>
    </message>
    <message>
        <source>Адрес стола:</source>
        <translation>Table address:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Ваше имя за столом:</source>
        <translation>Your name at the table:</translation>
    </message>
    <message>
        <source>Пароль стола:</source>
        <translation>Table password:</translation>
    </message>
    <message>
        <source>Сесть</source>
        <translation>Sit down</translation>
    </message>
    <message>
        <source>Ищу столы в локальной сети…</source>
        <translation>Looking for tables on the local network…</translation>
    </message>
    <message>
        <source>%1 — другая версия программы</source>
        <translation>%1 — another version of the program</translation>
    </message>
    <message>
        <source>%1 — свободных мест: %2</source>
        <translation>%1 — free seats: %2</translation>
    </message>
    <message>
        <source>Выберите стол или введите адрес.</source>
        <translation>Choose a table or type an address.</translation>
    </message>
    <message>
        <source>Выберите стол из списка или введите его адрес.</source>
        <translation>Choose a table from the list or type its address.</translation>
    </message>
    <message>
        <source>Подключаюсь к %1:%2…</source>
        <translation>Connecting to %1:%2…</translation>
    </message>
</context>
<context>
    <name>drevik::LastTrickView</name>
    <message>
        <source>Последняя взятка: взял ты</source>
        <translation>Last trick: taken by you</translation>
    </message>
    <message>
        <source>Последняя взятка: взял %1</source>
        <translation>Last trick: taken by %1</translation>
    </message>
    <message>
        <source>Щелкни или нажми любую клавишу</source>
        <translation>Click or press any key</translation>
    </message>
</context>
<context>
    <name>drevik::MainWindow</name>
    <message>
        <source>Замесить</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Взад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Левый</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Правый</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Показать таблицу игры</source>
        <translation>Show the score sheet</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Ноая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Цвет букв на столе...</source>
        <translation>Colour of the table&apos;s words...</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Цвет ...</source>
        <translation>Colour ...</translation>
    </message>
    <message>
        <source>Фон %1</source>
        <translation>Background %1</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Exit !!!</translation>
    </message>
    <message>
        <source>Цвет...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>Цвет шрифта</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Не хватает ресурсов</source>
        <translation>Not enough resources</translation>
    </message>
</context>
<context>
    <name>drevik::PassTurnCurtain</name>
    <message>
        <source>Я за столом</source>
        <translation>I am at the table</translation>
    </message>
    <message>
        <source>Передайте ход: %1</source>
        <translation>Pass the turn: %1</translation>
    </message>
</context>
<context>
    <name>drevik::PasswordDialog</name>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Еще раз</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Не помню</source>
        <translation>Forgot</translation>
    </message>
    <message>
        <source>Знак «%1» не годится для имени и пароля. Можно использовать русские и латинские буквы, цифры и обычные знаки.</source>
        <translation>The character “%1” cannot be used in a name or a password. Use Russian or Latin letters, digits and the usual signs.</translation>
    </message>
    <message>
        <source>Пароли не совпадают</source>
        <translation>The passwords differ</translation>
    </message>
</context>
<context>
    <name>drevik::PlayMenu</name>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Последняя взятка</source>
        <translation>Last trick</translation>
    </message>
    <message>
        <source>Запись сдачи</source>
        <translation>Deal log</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Разбор сдачи</source>
        <translation>Deal analysis</translation>
    </message>
    <message>
        <source>Играть за всех</source>
        <translation>Play for everyone</translation>
    </message>
    <message>
        <source>Сесть за стол…</source>
        <translation>Join a table…</translation>
    </message>
    <message>
        <source>Выйти из-за стола</source>
        <translation>Leave the table</translation>
    </message>
    <message>
        <source>Открыть стол…</source>
        <translation>Open a table…</translation>
    </message>
</context>
<context>
    <name>drevik::RulesWindow</name>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
</context>
<context>
    <name>drevik::ScoreSheetDialog</name>
    <message>
        <source>Роспись</source>
        <translation>Score sheet</translation>
    </message>
    <message>
        <source>Левый</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Правый</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Играл %1: %2</source>
        <translation>%1 declared %2</translation>
    </message>
    <message>
        <source>, сыграл</source>
        <translation>, made</translation>
    </message>
    <message>
        <source>, не сыграл</source>
        <translation>, failed</translation>
    </message>
    <message>
        <source>Разбор</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Партию выиграл %1: %2, на %3 больше, чем %4.</source>
        <translation>%1 won the game: %2, %3 more than %4.</translation>
    </message>
    <message>
        <source>В клуб: %1; рейтинг, средний итог партии: %2 → %3.</source>
        <translation>For the club: %1; the rating, the mean result of a game: %2 → %3.</translation>
    </message>
</context>
<context>
    <name>drevik::SettingsDialog</name>
    <message>
        <source>Адищенал рулез (Посмотреть) </source>
        <translation>Additional rulez (view only) </translation>
    </message>
    <message>
        <source>Адищенал рулез </source>
        <translation>Additional rulez </translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Закройся</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Цвет моих слов</source>
        <translation>My text colour</translation>
    </message>
    <message>
        <source>Горячие карты</source>
        <translation>Hot cards</translation>
    </message>
    <message>
        <source>и их цвет</source>
        <translation>and their colour</translation>
    </message>
    <message>
        <source>Скорость анимации</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Само то</source>
        <translation>Just right</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Можно не играть, если</source>
        <translation>A deal may be thrown in on</translation>
    </message>
    <message>
        <source>4 девятки с раздачи</source>
        <translation>4 nines dealt</translation>
    </message>
    <message>
        <source>Меньше 14 очков с раздачи</source>
        <translation>Under 14 points dealt</translation>
    </message>
    <message>
        <source>2 девятки в прикупе</source>
        <translation>2 nines in the prikup</translation>
    </message>
    <message>
        <source>Прикуп меньше 5 очков</source>
        <translation>Prikup under 5 points</translation>
    </message>
    <message>
        <source>Игра </source>
        <translation>Play </translation>
    </message>
    <message>
        <source>Первым ходом не хвалют</source>
        <translation>No marriage on the first trick</translation>
    </message>
    <message>
        <source>Золотой кон</source>
        <translation>Golden round</translation>
    </message>
    <message>
        <source>3 болта подряд минус 120</source>
        <translation>3 bolts in a row minus 120</translation>
    </message>
    <message>
        <source>Чтоб закончить, надо сыграть</source>
        <translation>To finish, one must play</translation>
    </message>
    <message>
        <source>Железно </source>
        <translation>Ironclad </translation>
    </message>
    <message>
        <source>3 болта на бочке минус 120</source>
        <translation>3 bolts on the barrel minus 120</translation>
    </message>
    <message>
        <source>3й раз с бочки - в ноль</source>
        <translation>3rd fall off the barrel - to 0</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Don&apos;t show this window before a new game</translation>
    </message>
    <message>
        <source>Соперники</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>Обычные</source>
        <translation>Usual</translation>
    </message>
    <message>
        <source>Сильные</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Играют по своим правилам, как всегда</source>
        <translation>Play by their own rules, as always</translation>
    </message>
    <message>
        <source>Перебирают возможные расклады до конца сдачи; с новой сдачи</source>
        <translation>Search the possible layouts to the deal&apos;s end; from the next deal</translation>
    </message>
    <message>
        <source>Темп</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Пауза после карты соперника</source>
        <translation>Pause after an opponent&apos;s card</translation>
    </message>
    <message>
        <source>От нуля, как всегда, до полутора секунд</source>
        <translation>From none, as always, to a second and a half</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Забирать взятку самому</source>
        <translation>Take the trick by itself</translation>
    </message>
    <message>
        <source>Взятка уходит взявшему сама, без «Дальше»</source>
        <translation>The trick goes to its winner by itself, without “Next”</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Играют по обычным правилам, но нет-нет да и пойдут картой послабее: для начинающих</source>
        <translation>Play by the usual rules, but now and then lead or follow with a weaker card: for beginners</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Перебирают расклады, сверяясь с тем, как играли остальные, и торгуются по опыту сыгранных партий; с новой сдачи</source>
        <translation>Search the possible deals, checking them against how the others played, and bid from the experience of games played; from the next deal</translation>
    </message>
</context>
<context>
    <name>drevik::StandingsStrip</name>
    <message>
        <source> бочка</source>
        <translation> barrel</translation>
    </message>
    <message>
        <source>Очки партии</source>
        <translation>Game points</translation>
    </message>
</context>
<context>
    <name>drevik::StatisticsWindow</name>
    <message>
        <source>Партий с классическими (выиграно):</source>
        <translation>Games against classic players (won):</translation>
    </message>
    <message>
        <source>Партий с сильными (выиграно):</source>
        <translation>Games against strong players (won):</translation>
    </message>
    <message>
        <source>Партий со смешанными (выиграно):</source>
        <translation>Games against mixed players (won):</translation>
    </message>
    <message>
        <source>Сдач сыграно:</source>
        <translation>Deals played:</translation>
    </message>
    <message>
        <source>Очков за сдачу, играя (сдач):</source>
        <translation>Points per deal as declarer (deals):</translation>
    </message>
    <message>
        <source>Очков за сдачу, в защите (сдач):</source>
        <translation>Points per deal in defence (deals):</translation>
    </message>
    <message>
        <source>На бочке (сошли с нее с победой):</source>
        <translation>Onto the barrel (finished from it):</translation>
    </message>
    <message>
        <source>Падений с бочки:</source>
        <translation>Falls from the barrel:</translation>
    </message>
    <message>
        <source>Болтов:</source>
        <translation>Bolts:</translation>
    </message>
    <message>
        <source>Золотых сдач:</source>
        <translation>Golden deals:</translation>
    </message>
    <message>
        <source>Пересдач:</source>
        <translation>Throw-ins:</translation>
    </message>
    <message>
        <source>Лучшая партия:</source>
        <translation>Best game:</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Только партии с</source>
        <translation>Only games from</translation>
    </message>
    <message>
        <source>все соперники</source>
        <translation>all opponents</translation>
    </message>
    <message>
        <source>классические</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>сильные</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>смешанные</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>Игрок:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Соперники:</source>
        <translation>Opponents:</translation>
    </message>
    <message>
        <source>Заказ</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Играли</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Сыграли</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Доля</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Сыгранные заказы по размеру:</source>
        <translation>Contracts made, by size:</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Партия №</source>
        <translation>Game no.</translation>
    </message>
    <message>
        <source>Партия по сдачам</source>
        <translation>Game deal by deal</translation>
    </message>
    <message>
        <source>Сдачи в CSV...</source>
        <translation>Deals to CSV...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сдачи в CSV</source>
        <translation>Deals to CSV</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Читается история...</source>
        <translation>Reading the history...</translation>
    </message>
    <message>
        <source>Партий: %1, сдач: %2</source>
        <translation>Games: %1, deals: %2</translation>
    </message>
    <message>
        <source>№%1, %2, %3</source>
        <translation>no. %1, %2, %3</translation>
    </message>
    <message>
        <source>нет партий</source>
        <translation>no games</translation>
    </message>
    <message>
        <source>%1, %2, результат %3</source>
        <translation>%1, %2, result %3</translation>
    </message>
    <message>
        <source>выиграна</source>
        <translation>won</translation>
    </message>
    <message>
        <source>проиграна</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>%1, не закончена</source>
        <translation>%1, not finished</translation>
    </message>
    <message>
        <source>Сдачи не записаны в %1: %2.</source>
        <translation>The deals were not written to %1: %2.</translation>
    </message>
    <message>
        <source>Партий с мастерами (выиграно):</source>
        <translation>Games against masters (won):</translation>
    </message>
    <message>
        <source>Партий с новичками (выиграно):</source>
        <translation>Games against novices (won):</translation>
    </message>
    <message>
        <source>мастера</source>
        <translation>masters</translation>
    </message>
    <message>
        <source>новички</source>
        <translation>novices</translation>
    </message>
    <message>
        <source>Партий с людьми (выиграно):</source>
        <translation>Games against people (won):</translation>
    </message>
    <message>
        <source>люди</source>
        <translation>people</translation>
    </message>
</context>
<context>
    <name>drevik::TableNotice</name>
    <message>
        <source>Золотая сдача: ты играешь %1, очки вдвойне</source>
        <translation>Golden deal: you play %1, points doubled</translation>
    </message>
    <message>
        <source>Золотая сдача: %1 играет %2, очки вдвойне</source>
        <translation>Golden deal: %1 plays %2, points doubled</translation>
    </message>
    <message>
        <source>%1 играет %2</source>
        <translation>%1 plays %2</translation>
    </message>
    <message>
        <source>%1: марьяж %2, +%3, козыри %2</source>
        <translation>%1: marriage %2, +%3, %2 is trump</translation>
    </message>
    <message>
        <source>Ты бросил сдачу: %1</source>
        <translation>You threw the deal in: %1</translation>
    </message>
    <message>
        <source>%1 бросил сдачу: %2</source>
        <translation>%1 threw the deal in: %2</translation>
    </message>
</context>
<context>
    <name>drevik::net::HostSession</name>
    <message>
        <source>Сохранённая игра стола %1 повреждена: %2</source>
        <translation>The table&apos;s saved game %1 is damaged: %2</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>не тот формат</source>
        <translation>not the right format</translation>
    </message>
    <message>
        <source>место %1: ждём %2 %3 с</source>
        <translation>seat %1: waiting for %2 %3 s</translation>
    </message>
    <message>
        <source>место %1: %2 вернулся</source>
        <translation>seat %1: %2 is back</translation>
    </message>
    <message>
        <source>место %1: за %2 играет компьютер</source>
        <translation>seat %1: a computer plays for %2</translation>
    </message>
    <message>
        <source>игра стола не сохранена в %1</source>
        <translation>the table&apos;s game was not saved in %1</translation>
    </message>
</context>
<context>
    <name>drevik::net::HostTable</name>
    <message>
        <source>%1: соединение открыто</source>
        <translation>%1: connection opened</translation>
    </message>
    <message>
        <source>%1: %2 садится на место %3</source>
        <translation>%1: %2 sits down at seat %3</translation>
    </message>
    <message>
        <source>%1: соединение закрыто</source>
        <translation>%1: connection closed</translation>
    </message>
</context>
<context>
    <name>drevik::net::JoinClient</name>
    <message>
        <source>По этому адресу теперь другой стол, не тот, за которым ты сидел.</source>
        <translation>This address now has another table, not the one you sat at.</translation>
    </message>
    <message>
        <source>Стол не принял пароль: пароль неверный или по этому адресу другой стол.</source>
        <translation>The table did not accept the password: the password is wrong, or this address has another table.</translation>
    </message>
    <message>
        <source>По адресу %1:%2 никто не принимает игроков.</source>
        <translation>Nobody takes players at %1:%2.</translation>
    </message>
    <message>
        <source>Связь со столом прервалась: %1</source>
        <translation>The connection to the table broke: %1</translation>
    </message>
</context>
<context>
    <name>drevik::net::OpenTable</name>
    <message>
        <source>Стол не открыт: порт %1 не слушается (%2).</source>
        <translation>The table is not open: cannot listen on port %1 (%2).</translation>
    </message>
</context>
<context>
    <name>drevik::net::TableListener</name>
    <message>
        <source>%1: стол полон (%2 соединений), соединение закрыто</source>
        <translation>%1: the table is full (%2 connections), connection closed</translation>
    </message>
    <message>
        <source>рукопожатие не закончено вовремя</source>
        <translation>the handshake did not finish in time</translation>
    </message>
    <message>
        <source>%1: рукопожатие ждёт %2 мс после неудачных попыток</source>
        <translation>%1: the handshake waits %2 ms after failed attempts</translation>
    </message>
    <message>
        <source>%1: неудачное рукопожатие (%2 подряд): %3</source>
        <translation>%1: failed handshake (%2 in a row): %3</translation>
    </message>
    <message>
        <source>открытых соединений: %1</source>
        <translation>open connections: %1</translation>
    </message>
</context>
</TS>
