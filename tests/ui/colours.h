#pragma once

#include <QColor>

namespace drevik::test {

// The plain colours the dialogs' tests look for.
inline const QColor Red(255, 0, 0), Green(0, 128, 0), Blue(0, 0, 255), Teal(0, 128, 128),
    Yellow(255, 255, 0);

}  // namespace drevik::test
