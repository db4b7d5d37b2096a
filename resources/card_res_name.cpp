#include "resources/card_res_name.h"

#include "game/model/card.h"

namespace drevik {
namespace {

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
  return RankPart(RankOfCode(code)) + SuitLetter(SuitOfCode(code));
}

QString BackResName(int design) {
  return QStringLiteral("BK%1").arg(design);
}

}  // namespace drevik
