#pragma once

#include <sys/types.h>

#include <string>

namespace drevik {

// The system's reason for a failed file operation, in Russian and in lower case, to
// follow a colon. strerror would answer in English under the C locale.
std::string FileReason(int error);

// Why a file of this type is not read as one: "это каталог, а не файл" and the like.
std::string NotRegularReason(mode_t mode);

}  // namespace drevik
