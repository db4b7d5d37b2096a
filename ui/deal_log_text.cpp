#include "ui/deal_log_text.h"

#include <QCoreApplication>

#include "game/card.h"
#include "game/game_state.h"
#include "game/score_types.h"
#include "game/throw_in_offer.h"

namespace drevik {

namespace {

const QString SuitSigns[] = {QStringLiteral("♠"), QStringLiteral("♣"), QStringLiteral("♦"),
                             QStringLiteral("♥")};

// To whom: "Левому", "Правому", "вам".
QString SeatDative(int seat) {
  switch (seat) {
    case LeftSeat:
      return QStringLiteral("Левому");
    case RightSeat:
      return QStringLiteral("Правому");
    default:
      return QStringLiteral("вам");
  }
}

QString Cards(const LogEntry& e) {
  QStringList names;
  for (std::uint8_t num : e.Cards) {
    if (num != 0)
      names << CardShortName(num);
  }
  return names.join(QLatin1Char(' '));
}

QString ResultText(const LogEntry& e) {
  const QString value = QString::number(e.Value);
  switch (e.Detail) {
    case KindBolt:
      return QStringLiteral("болт");
    case KindBarrel1:
    case KindBarrel2:
    case KindBarrel3:
      return QStringLiteral("%1, на бочке").arg(value);
    case KindFinished:
      return QStringLiteral("%1, партия выиграна").arg(value);
    case KindOnBarrel:
      return QStringLiteral("%1, сидит на бочке").arg(value);
    default:
      return value;
  }
}

QString TrickText(const LogEntry& e, int number) {
  QStringList played;
  int seat = e.Detail;
  for (std::uint8_t num : e.Cards) {
    if (num == 0)
      continue;
    played << SeatName(seat) + QLatin1Char(' ') + CardShortName(num);
    seat = NextSeat(seat);
  }
  return QStringLiteral("Взятка %1: %2 — взял%3 %4, %5 оч.")
      .arg(number)
      .arg(played.join(QStringLiteral(", ")))
      .arg(e.Seat == Human ? QStringLiteral("и") : QString())
      .arg(e.Seat == Human ? QStringLiteral("вы") : SeatName(e.Seat))
      .arg(e.Value);
}

}  // namespace

QString SuitSign(int suit) {
  return suit >= Spades && suit <= Hearts ? SuitSigns[suit - 1] : QString();
}

QString ThrowInWhy(std::uint8_t reason) {
  switch (static_cast<ThrowInReason>(reason)) {
    case ThrowInReason::DealtUnder14:
      return QStringLiteral("на руках меньше 14 очков");
    case ThrowInReason::TwoNinesInPrikup:
      return QStringLiteral("в прикупе две девятки");
    case ThrowInReason::FourNinesDealt:
      return QStringLiteral("на руках четыре девятки");
    case ThrowInReason::PrikupUnder5:
      return QStringLiteral("в прикупе меньше 5 очков");
  }
  return {};
}

QString CardShortName(int num) {
  // The letters of the card faces' corners.
  const QString ranks[] = {QStringLiteral("9"),
                           QStringLiteral("10"),
                           QCoreApplication::translate("CardFace", "В", "jack"),
                           QCoreApplication::translate("CardFace", "Д", "queen"),
                           QCoreApplication::translate("CardFace", "К", "king"),
                           QCoreApplication::translate("CardFace", "Т", "ace")};
  if (num < 1 || num > CardCount)
    return QStringLiteral("?");
  const Card k = CardOfNum(num);
  return ranks[RankOfNum(num) - 9] + SuitSign(k.Suit);
}

QString SeatName(int seat) {
  switch (seat) {
    case LeftSeat:
      return QStringLiteral("Левый");
    case RightSeat:
      return QStringLiteral("Правый");
    default:
      return QStringLiteral("Вы");
  }
}

QStringList DealLogLines(const DealLog& log) {
  QStringList lines;
  int trick = 0;
  for (const LogEntry& e : log) {
    const QString who = SeatName(e.Seat);
    switch (e.What) {
      case LogEntry::Kind::Bid:
        lines << who + QStringLiteral(": ") +
                     (e.Value == 0 ? QStringLiteral("пас") : QString::number(e.Value));
        break;
      case LogEntry::Kind::ThrowIn:
        lines << QStringLiteral("%1: сдача брошена, %2").arg(who, ThrowInWhy(e.Detail));
        break;
      case LogEntry::Kind::Declarer:
        if (e.Detail != 0)
          lines << (e.Seat == Human
                        ? QStringLiteral("Золотая сдача: играете вы, %1").arg(e.Value)
                        : QStringLiteral("Золотая сдача: играет %1, %2").arg(who).arg(e.Value));
        else
          lines << (e.Seat == Human ? QStringLiteral("Прикуп ваш за %1").arg(e.Value)
                                    : QStringLiteral("Прикуп взял %1 за %2").arg(who).arg(e.Value));
        break;
      case LogEntry::Kind::Prikup:
        lines << QStringLiteral("Прикуп: %1").arg(Cards(e));
        break;
      case LogEntry::Kind::Passed:
        lines << (e.Detail == Human
                      ? QStringLiteral("Вы отдали %1: %2").arg(SeatDative(e.Seat), Cards(e))
                      : QStringLiteral("%1 отдал вам: %2").arg(SeatName(e.Detail), Cards(e)));
        break;
      case LogEntry::Kind::Contract:
        lines << (e.Seat == Human ? QStringLiteral("Вы играете %1").arg(e.Value)
                                  : QStringLiteral("%1 играет %2").arg(who).arg(e.Value));
        break;
      case LogEntry::Kind::Marriage:
        lines << QStringLiteral("%1: марьяж %2 (%3), козыри %2")
                     .arg(who, SuitSign(e.Detail))
                     .arg(e.Value);
        break;
      case LogEntry::Kind::Trick:
        lines << TrickText(e, ++trick);
        break;
      case LogEntry::Kind::Result:
        lines << QStringLiteral("Итог: %1 — %2").arg(who, ResultText(e));
        break;
    }
  }
  return lines;
}

}  // namespace drevik
