#include "files/file_reason.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/sentence.h"

namespace drevik {

std::string FileReason(int error) {
  switch (error) {
    case EACCES:
      return DREVIK_SAY("FileReason", "отказано в доступе");
    case EPERM:
      return DREVIK_SAY("FileReason", "операция не позволена");
    case ENOENT:
      return DREVIK_SAY("FileReason", "нет такого файла или каталога");
    case ENOTDIR:
      return DREVIK_SAY("FileReason", "часть пути не является каталогом");
    case EISDIR:
      return DREVIK_SAY("FileReason", "это каталог");
    case EEXIST:
      return DREVIK_SAY("FileReason", "файл уже существует");
    case ENOSPC:
      return DREVIK_SAY("FileReason", "на диске не осталось места");
    case EDQUOT:
      return DREVIK_SAY("FileReason", "превышена дисковая квота");
    case EFBIG:
      return DREVIK_SAY("FileReason", "файл слишком велик");
    case EROFS:
      return DREVIK_SAY("FileReason", "файловая система доступна только для чтения");
    case EIO:
      return DREVIK_SAY("FileReason", "ошибка ввода-вывода");
    case ELOOP:
      return DREVIK_SAY("FileReason", "слишком много уровней символических ссылок");
    case ENAMETOOLONG:
      return DREVIK_SAY("FileReason", "слишком длинное имя файла");
    case EMFILE:
    case ENFILE:
      return DREVIK_SAY("FileReason", "открыто слишком много файлов");
    case ENOMEM:
      return DREVIK_SAY("FileReason", "не хватает памяти");
    case EBUSY:
      return DREVIK_SAY("FileReason", "устройство или ресурс занято");
    case ETXTBSY:
      return DREVIK_SAY("FileReason", "файл занят");
    case EXDEV:
      return DREVIK_SAY("FileReason", "файлы на разных файловых системах");
    case EAGAIN:
      return DREVIK_SAY("FileReason", "ресурс временно недоступен");
    case EINTR:
      return DREVIK_SAY("FileReason", "прервано сигналом");
    case EINVAL:
      return DREVIK_SAY("FileReason", "недопустимый аргумент");
    case ENXIO:
      return DREVIK_SAY("FileReason", "нет такого устройства или адреса");
    case ESTALE:
      return DREVIK_SAY("FileReason", "устаревший дескриптор файла");
    default:
      return Filled(DREVIK_SAY("FileReason", "системная ошибка %1"), {std::to_string(error)});
  }
}

std::string NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode)) {
    return DREVIK_SAY("FileReason", "это каталог, а не файл");
  }
  if (S_ISFIFO(mode)) {
    return DREVIK_SAY("FileReason", "это именованный канал, а не файл");
  }
  if (S_ISSOCK(mode)) {
    return DREVIK_SAY("FileReason", "это сокет, а не файл");
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return DREVIK_SAY("FileReason", "это устройство, а не файл");
  }
  return DREVIK_SAY("FileReason", "это не обычный файл");
}

}  // namespace drevik
