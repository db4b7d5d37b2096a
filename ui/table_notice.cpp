#include "ui/table_notice.h"

#include <algorithm>
#include <variant>

#include "game/model/card.h"
#include "game/model/game_state.h"
#include "ui/deal_log_text.h"
#include "ui/table_scale.h"

namespace drevik {

namespace {

template <typename Other>
std::optional<QString> Notice(const Other&) {
  return std::nullopt;
}

std::optional<QString> Notice(const DeclarerFixed& e) {
  if (!e.Golden)
    return std::nullopt;
  return e.Seat == Human ? TableNotice::tr("Золотая сдача: ты играешь %1, очки вдвойне").arg(e.Bid)
                         : TableNotice::tr("Золотая сдача: %1 играет %2, очки вдвойне")
                               .arg(SeatName(e.Seat))
                               .arg(e.Bid);
}

std::optional<QString> Notice(const ContractDeclared& e) {
  if (e.Seat == Human)
    return std::nullopt;
  return TableNotice::tr("%1 играет %2").arg(SeatName(e.Seat)).arg(e.Contract);
}

std::optional<QString> Notice(const CardPlayed& e) {
  if (e.MarriageSuit == 0)
    return std::nullopt;
  return TableNotice::tr("%1: марьяж %2, +%3, козыри %2")
      .arg(SeatName(e.Seat), SuitSign(e.MarriageSuit))
      .arg(MarriageValue(e.MarriageSuit));
}

std::optional<QString> Notice(const ThrowInAnswered& e) {
  if (!e.Thrown)
    return std::nullopt;
  const QString why = ThrowInWhy(static_cast<std::uint8_t>(e.Offer.Reason));
  return e.Offer.Seat == Human
             ? TableNotice::tr("Ты бросил сдачу: %1").arg(why)
             : TableNotice::tr("%1 бросил сдачу: %2").arg(SeatName(e.Offer.Seat), why);
}

}  // namespace

std::optional<QString> NoticeFor(const Event& event) {
  return std::visit([](const auto& e) { return Notice(e); }, event);
}

TableNotice::TableNotice(QWidget& table) : QLabel(&table) {
  setObjectName(QStringLiteral("tableNotice"));
  setTextFormat(Qt::PlainText);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAlignment(Qt::AlignCenter);
  design_ = font();
  design_.setPointSize(11);
  design_.setBold(true);
  setFont(design_);
  // Light on a dark translucent band: readable on any table colour or picture.
  setStyleSheet(
      QStringLiteral("QLabel { color: #fff7d0; background: rgba(0, 0, 0, 170);"
                     " border-radius: 6px; padding: 4px 10px; }"));
  hide_.setSingleShot(true);
  hide_.setInterval(ShownMs);
  connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
  hide();
}

void TableNotice::Announce(const QString& text, const QRect& desk, int top) {
  setText(text);
  setFont(TableScale::ForTable(parentWidget()->size()).Font(design_));
  adjustSize();
  move(desk.center().x() - width() / 2, std::max(desk.top() - height() / 2, top));
  raise();
  show();
  hide_.start();
}

}  // namespace drevik
