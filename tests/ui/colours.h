#pragma once

#include <QColor>

namespace drevik::test {

// The plain colours the dialogs' tests look for.
inline const QColor Red(255, 0, 0), Green(0, 128, 0), Blue(0, 0, 255), Teal(0, 128, 128),
    Yellow(255, 255, 0);
// The score sheet's red darkened, by hand, to the contrast of small text (4.5): on white
// (235, 0, 0) reaches 4.63 where pure red has 4.00; on the yellow selection (227, 0, 0)
// reaches 4.58 where pure red has 3.72.
inline const QColor SheetRed(235, 0, 0), SelectedSheetRed(227, 0, 0);

}  // namespace drevik::test
