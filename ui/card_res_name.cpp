#include "card_res_name.h"

namespace drevik {
namespace {

constexpr int LastCode = 52;
constexpr int InvalidRank = 15, InvalidSuit = 5;

QString RankPart(int rank) {
  if (rank >= 2 && rank <= 10) {
    return QString::number(rank);
  }
  switch (rank) {
    case 12:
      return QStringLiteral("D");
    case 13:
      return QStringLiteral("K");
    case 14:
      return QStringLiteral("A");
    default:
      return QStringLiteral("J");
  }
}

QChar SuitLetter(int suit) {
  static constexpr char16_t Letters[] = u"SCDH";
  return suit >= 1 && suit <= 4 ? QChar(Letters[suit - 1]) : QChar(u'J');
}

}  // namespace

QString CardResName(std::uint8_t code) {
  const int rank = code == 0 ? 0 : code > LastCode ? InvalidRank : (code - 1) / 4 + 2;
  const int mod = code % 4;
  const int suit = code == 0 ? 0 : code > LastCode ? InvalidSuit : mod == 0 ? 4 : mod;
  return RankPart(rank) + SuitLetter(suit);
}

}  // namespace drevik
