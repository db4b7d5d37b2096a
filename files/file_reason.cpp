#include "files/file_reason.h"

#include <sys/stat.h>

#include <cerrno>

namespace drevik {

std::string FileReason(int error) {
  switch (error) {
    case EACCES:
      return "отказано в доступе";
    case EPERM:
      return "операция не позволена";
    case ENOENT:
      return "нет такого файла или каталога";
    case ENOTDIR:
      return "часть пути не является каталогом";
    case EISDIR:
      return "это каталог";
    case EEXIST:
      return "файл уже существует";
    case ENOSPC:
      return "на диске не осталось места";
    case EDQUOT:
      return "превышена дисковая квота";
    case EFBIG:
      return "файл слишком велик";
    case EROFS:
      return "файловая система доступна только для чтения";
    case EIO:
      return "ошибка ввода-вывода";
    case ELOOP:
      return "слишком много уровней символических ссылок";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case ENOMEM:
      return "не хватает памяти";
    case EBUSY:
      return "устройство или ресурс занято";
    case ETXTBSY:
      return "файл занят";
    case EXDEV:
      return "файлы на разных файловых системах";
    case EAGAIN:
      return "ресурс временно недоступен";
    case EINTR:
      return "прервано сигналом";
    case EINVAL:
      return "недопустимый аргумент";
    case ENXIO:
      return "нет такого устройства или адреса";
    case ESTALE:
      return "устаревший дескриптор файла";
    default:
      return "системная ошибка " + std::to_string(error);
  }
}

std::string NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "это каталог, а не файл";
  }
  if (S_ISFIFO(mode)) {
    return "это именованный канал, а не файл";
  }
  if (S_ISSOCK(mode)) {
    return "это сокет, а не файл";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "это устройство, а не файл";
  }
  return "это не обычный файл";
}

}  // namespace drevik
