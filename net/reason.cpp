/*
 * Keeps one table that ties a Reason to its code on the wire and its sentence for the player.
 * ReasonCode and ReasonText find the row by the enum through EntryOf, and ReasonOfCode goes the
 * other way, from a received code. ReasonOfRefusal first turns the game's own Refusal into a
 * Reason, so that a refused decision can be sent like any other.
 */
#include "net/reason.h"

#include <QCoreApplication>
#include <iterator>

namespace drevik::net {
namespace {

struct ReasonEntry {
  Reason Why;
  // Must be unique in the table: ReasonOfCode takes the first match.
  const char* Code;
  // Also the key translations are found by, so rewording it orphans them.
  const char* Text;
};

// The codes are the protocol's and never change meaning; the texts are the player's.
constexpr ReasonEntry kReasons[] = {
    {Reason::TooLarge, "too-large", QT_TRANSLATE_NOOP("Net", "Сообщение длиннее 64 КиБ.")},
    {Reason::NotText, "not-text", QT_TRANSLATE_NOOP("Net", "Сообщение не текстовое.")},
    {Reason::NotJson, "not-json", QT_TRANSLATE_NOOP("Net", "Сообщение не в формате JSON.")},
    {Reason::BadType, "bad-type", QT_TRANSLATE_NOOP("Net", "Сообщение неизвестного типа.")},
    {Reason::BadField, "bad-field",
     QT_TRANSLATE_NOOP("Net", "В сообщении нет нужного поля или оно неверно.")},
    {Reason::Version, "version",
     QT_TRANSLATE_NOOP("Net",
                       "У стола другая версия протокола игры: обнови программу у себя или "
                       "у хозяина стола.")},
    {Reason::Flood, "flood", QT_TRANSLATE_NOOP("Net", "Слишком много сообщений подряд.")},
    {Reason::OutOfOrder, "out-of-order",
     QT_TRANSLATE_NOOP("Net", "Сообщение не к месту: сначала нужно сесть за стол.")},
    {Reason::Timeout, "timeout", QT_TRANSLATE_NOOP("Net", "Слишком долго не было ответа.")},
    {Reason::TableFull, "table-full", QT_TRANSLATE_NOOP("Net", "Все места за столом заняты.")},
    {Reason::NameTaken, "name-taken",
     QT_TRANSLATE_NOOP("Net", "За столом уже сидит игрок с таким именем.")},
    {Reason::BadName, "bad-name",
     QT_TRANSLATE_NOOP("Net", "Имя пустое, слишком длинное или с непечатными знаками.")},
    {Reason::HostClosing, "host-closing", QT_TRANSLATE_NOOP("Net", "Хозяин стола ненадолго ушёл.")},
    {Reason::TableClosed, "table-closed", QT_TRANSLATE_NOOP("Net", "Хозяин закрыл стол.")},
    {Reason::NotYourSeat, "not-your-seat",
     QT_TRANSLATE_NOOP("Net", "Это решение не для твоего места за столом.")},
    {Reason::NotAsked, "not-asked", QT_TRANSLATE_NOOP("Net", "Сейчас решает другой игрок.")},
    {Reason::NotInWait, "not-in-wait",
     QT_TRANSLATE_NOOP("Net", "Игра сейчас ждёт другого решения.")},
    {Reason::NoSuchCard, "no-such-card", QT_TRANSLATE_NOOP("Net", "Такой карты у тебя нет.")},
    {Reason::AgainstRules, "against-rules",
     QT_TRANSLATE_NOOP("Net", "Эту карту сейчас ходить нельзя по правилам.")},
    {Reason::GameWon, "game-won", QT_TRANSLATE_NOOP("Net", "Игра окончена.")},
    {Reason::NoSuchSeat, "no-such-seat", QT_TRANSLATE_NOOP("Net", "За столом нет такого места.")},
};

const ReasonEntry& EntryOf(Reason reason) {
  for (const ReasonEntry& entry : kReasons) {
    if (entry.Why == reason) {
      return entry;
    }
  }
  // A reason without a row comes out as the first one, "too-large", so a new Reason needs its row
  // in kReasons.
  return kReasons[0];
}

}  // namespace

QString ReasonCode(Reason reason) {
  return QLatin1String(EntryOf(reason).Code);
}

// The match is exact, case included: "table-full" is found, "Table-Full" gives nullopt.
std::optional<Reason> ReasonOfCode(const QString& code) {
  for (const ReasonEntry& entry : kReasons) {
    if (code == QLatin1String(entry.Code)) {
      return entry.Why;
    }
  }
  return std::nullopt;
}

Reason ReasonOfRefusal(Refusal refusal) {
  switch (refusal) {
    case Refusal::NotAsked:
      return Reason::NotAsked;
    case Refusal::NotInWait:
      return Reason::NotInWait;
    case Refusal::NoSuchCard:
      return Reason::NoSuchCard;
    case Refusal::AgainstRules:
      return Reason::AgainstRules;
    case Refusal::GameWon:
      return Reason::GameWon;
    // None ends here too and yields NoSuchSeat, so call this only for a decision that was really
    // refused.
    case Refusal::NoSuchSeat:
    case Refusal::None:
      break;
  }
  return Reason::NoSuchSeat;
}

// Translated at each call, since the table is a constant fixed before any translator is installed.
// The context "Net" must equal the one in QT_TRANSLATE_NOOP; with no translation found, the
// Russian source text is returned.
QString ReasonText(Reason reason) {
  return QCoreApplication::translate("Net", EntryOf(reason).Text);
}

}  // namespace drevik::net
