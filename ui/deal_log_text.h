#pragma once

#include <QString>
#include <QStringList>

#include "game/deal_log.h"

namespace drevik {

// A card as the log writes it: rank and suit sign, "К♥", "10♠".
QString CardShortName(int num);

// A seat as the log names it: "Вы", "Левый", "Правый".
QString SeatName(int seat);

// The deal's log as lines to read, in the order things happened.
QStringList DealLogLines(const DealLog& log);

}  // namespace drevik
