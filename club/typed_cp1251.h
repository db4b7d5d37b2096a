#pragma once

#include <QString>
#include <string>

#include "common/cp1251.h"

namespace drevik {

// A typed name or password in code page 1251, as the records keep it; empty when some
// character has no place there (the dialogs refuse such text before it is stored).
inline std::string TypedCp1251(const QString& text) {
  return ToCp1251(text.toStdString()).Bytes.value_or(std::string());
}

}  // namespace drevik
