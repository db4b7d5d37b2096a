#include "ui/deal_log_text.h"

#include <QCoreApplication>

#include "game/model/card.h"
#include "game/model/game_state.h"
#include "game/model/score_types.h"
#include "game/model/throw_in_offer.h"

namespace drevik {

namespace {

const QString SuitSigns[] = {QStringLiteral("♠"), QStringLiteral("♣"), QStringLiteral("♦"),
                             QStringLiteral("♥")};

// To whom: "Левому", "Правому", "тебе".
QString SeatDative(int seat) {
  switch (seat) {
    case LeftSeat:
      return QCoreApplication::translate("DealLog", "Левому");
    case RightSeat:
      return QCoreApplication::translate("DealLog", "Правому");
    default:
      return QCoreApplication::translate("DealLog", "тебе");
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
      return QCoreApplication::translate("DealLog", "болт");
    case KindBarrel1:
    case KindBarrel2:
    case KindBarrel3:
      return QCoreApplication::translate("DealLog", "%1, на бочке").arg(value);
    case KindFinished:
      return QCoreApplication::translate("DealLog", "%1, партия выиграна").arg(value);
    case KindOnBarrel:
      return QCoreApplication::translate("DealLog", "%1, сидит на бочке").arg(value);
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
  const QString cards = played.join(QStringLiteral(", "));
  if (e.Seat == Human)
    return QCoreApplication::translate("DealLog", "Взятка %1: %2 — взял ты, %3 оч.")
        .arg(number)
        .arg(cards)
        .arg(e.Value);
  return QCoreApplication::translate("DealLog", "Взятка %1: %2 — взял %3, %4 оч.")
      .arg(number)
      .arg(cards, SeatName(e.Seat))
      .arg(e.Value);
}

}  // namespace

QString SuitSign(int suit) {
  return suit >= Spades && suit <= Hearts ? SuitSigns[suit - 1] : QString();
}

QString ThrowInWhy(std::uint8_t reason) {
  switch (static_cast<ThrowInReason>(reason)) {
    case ThrowInReason::DealtUnder14:
      return QCoreApplication::translate("DealLog", "на руках меньше 14 очков");
    case ThrowInReason::TwoNinesInPrikup:
      return QCoreApplication::translate("DealLog", "в прикупе две девятки");
    case ThrowInReason::FourNinesDealt:
      return QCoreApplication::translate("DealLog", "на руках четыре девятки");
    case ThrowInReason::PrikupUnder5:
      return QCoreApplication::translate("DealLog", "в прикупе меньше 5 очков");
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
      return QCoreApplication::translate("DealLog", "Левый");
    case RightSeat:
      return QCoreApplication::translate("DealLog", "Правый");
    default:
      return QCoreApplication::translate("DealLog", "Ты");
  }
}

namespace {

QString DeclarerText(const LogEntry& e, const QString& who) {
  if (e.Detail != 0)
    return e.Seat == Human ? QCoreApplication::translate("DealLog", "Золотая сдача: играешь ты, %1")
                                 .arg(e.Value)
                           : QCoreApplication::translate("DealLog", "Золотая сдача: играет %1, %2")
                                 .arg(who)
                                 .arg(e.Value);
  return e.Seat == Human
             ? QCoreApplication::translate("DealLog", "Прикуп твой за %1").arg(e.Value)
             : QCoreApplication::translate("DealLog", "Прикуп взял %1 за %2").arg(who).arg(e.Value);
}

QString SaidLine(const QString& who, const std::string& line) {
  return QCoreApplication::translate("DealLog", "%1: «%2»").arg(who, QString::fromStdString(line));
}

}  // namespace

QStringList DealLogLines(const DealLog& log, const std::vector<std::string>& said) {
  QStringList lines;
  int trick = 0;
  for (const LogEntry& e : log) {
    const QString who = SeatName(e.Seat);
    switch (e.What) {
      case LogEntry::Kind::Bid:
        lines << who + QStringLiteral(": ") +
                     (e.Value == 0 ? QCoreApplication::translate("DealLog", "пас")
                                   : QString::number(e.Value));
        break;
      case LogEntry::Kind::ThrowIn:
        lines << QCoreApplication::translate("DealLog", "%1: сдача брошена, %2")
                     .arg(who, ThrowInWhy(e.Detail));
        break;
      case LogEntry::Kind::Declarer:
        lines << DeclarerText(e, who);
        break;
      case LogEntry::Kind::Prikup:
        lines << QCoreApplication::translate("DealLog", "Прикуп: %1").arg(Cards(e));
        break;
      case LogEntry::Kind::Passed:
        lines << (e.Detail == Human ? QCoreApplication::translate("DealLog", "Ты отдал %1: %2")
                                          .arg(SeatDative(e.Seat), Cards(e))
                                    : QCoreApplication::translate("DealLog", "%1 отдал тебе: %2")
                                          .arg(SeatName(e.Detail), Cards(e)));
        break;
      case LogEntry::Kind::Contract:
        lines
            << (e.Seat == Human
                    ? QCoreApplication::translate("DealLog", "Ты играешь %1").arg(e.Value)
                    : QCoreApplication::translate("DealLog", "%1 играет %2").arg(who).arg(e.Value));
        break;
      case LogEntry::Kind::Marriage:
        lines << QCoreApplication::translate("DealLog", "%1: марьяж %2 (%3), козыри %2")
                     .arg(who, SuitSign(e.Detail))
                     .arg(e.Value);
        break;
      case LogEntry::Kind::Trick:
        lines << TrickText(e, ++trick);
        break;
      case LogEntry::Kind::Result:
        lines << QCoreApplication::translate("DealLog", "Итог: %1 — %2").arg(who, ResultText(e));
        break;
      case LogEntry::Kind::Said:
        // A line the log names but does not hold (a view from a careless host) is left out.
        if (e.Value >= 0 && static_cast<std::size_t>(e.Value) < said.size())
          lines << SaidLine(who, said[static_cast<std::size_t>(e.Value)]);
        break;
    }
  }
  return lines;
}

}  // namespace drevik
