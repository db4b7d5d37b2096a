#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/deal_log.h"

namespace drevik {

// A card as the log writes it: rank and suit sign, "К♥", "10♠".
QString CardShortName(int num);

// A suit's sign: "♠", "♣", "♦", "♥"; empty for no suit.
QString SuitSign(int suit);

// A seat as the log names it: "Ты", "Левый", "Правый".
QString SeatName(int seat);

// Why a deal was thrown in, as the log and the announcements say it.
QString ThrowInWhy(std::uint8_t reason);

// The deal's log as lines to read, in the order things happened.
QStringList DealLogLines(const DealLog& log, const std::vector<std::string>& said);

}  // namespace drevik
