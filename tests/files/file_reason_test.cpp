/*
 * Checks the Russian wording given for error numbers and for file types, comparing whole strings
 * for the common ones and only the alphabet for the rest. The tests are independent of each other
 * and touch no files.
 */
#include "files/file_reason.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace drevik {
namespace {

TEST(FileReason, TheReasonsPlayersMeetAreRussian) {
  const struct {
    int error;
    const char* text;
  } cases[] = {
      {EACCES, "отказано в доступе"},
      {EISDIR, "это каталог"},
      {ENOENT, "нет такого файла или каталога"},
      {ENOSPC, "на диске не осталось места"},
      {EROFS, "файловая система доступна только для чтения"},
      {EFBIG, "файл слишком велик"},
      {ELOOP, "слишком много уровней символических ссылок"},
      {EIO, "ошибка ввода-вывода"},
      {12345, "системная ошибка 12345"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileReason(c.error), c.text) << c.error;
  }
}

TEST(FileReason, NoReasonIsLeftInEnglish) {
  // The range takes in the error numbers of Linux, 1 to 133, so even a number without its own
  // wording must come out free of Latin letters.
  for (int error = 1; error < 134; ++error) {
    const std::string reason = FileReason(error);
    EXPECT_EQ(reason.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
              std::string::npos)
        << error << ": " << reason;
  }
}

TEST(FileReason, FilesThatAreNoFilesSayWhatTheyAre) {
  // Permission bits are mixed in as in a real st_mode, so the type has to be masked out before it
  // is compared.
  EXPECT_EQ(NotRegularReason(S_IFDIR | 0755), "это каталог, а не файл");
  EXPECT_EQ(NotRegularReason(S_IFIFO | 0644), "это именованный канал, а не файл");
  EXPECT_EQ(NotRegularReason(S_IFCHR | 0666), "это устройство, а не файл");
  EXPECT_EQ(NotRegularReason(S_IFSOCK | 0755), "это сокет, а не файл");
}

}  // namespace
}  // namespace drevik
