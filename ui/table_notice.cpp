#include "ui/table_notice.h"

#include <algorithm>

#include "game/model/card.h"
#include "game/model/game_state.h"
#include "ui/deal_log_text.h"
#include "ui/table_scale.h"

namespace drevik {

std::optional<QString> NoticeFor(const Event& e) {
  const bool human = e.Seat == Human;
  switch (e.What) {
    case Event::Kind::DeclarerFixed:
      if (!e.Flag)
        return std::nullopt;
      return human ? TableNotice::tr("Золотая сдача: вы играете %1, очки вдвойне").arg(e.Value)
                   : TableNotice::tr("Золотая сдача: %1 играет %2, очки вдвойне")
                         .arg(SeatName(e.Seat))
                         .arg(e.Value);
    case Event::Kind::ContractDeclared:
      if (human)
        return std::nullopt;
      return TableNotice::tr("%1 играет %2").arg(SeatName(e.Seat)).arg(e.Value);
    case Event::Kind::CardPlayed:
      if (e.Value == 0)
        return std::nullopt;
      return TableNotice::tr("%1: марьяж %2, +%3, козыри %2")
          .arg(SeatName(e.Seat), SuitSign(e.Value))
          .arg(MarriageValue(e.Value));
    case Event::Kind::ThrowInAnswered:
      if (!e.Flag)
        return std::nullopt;
      {
        const QString why = ThrowInWhy(static_cast<std::uint8_t>(e.Offer.Reason));
        return e.Offer.Seat == Human
                   ? TableNotice::tr("Вы бросили сдачу: %1").arg(why)
                   : TableNotice::tr("%1 бросил сдачу: %2").arg(SeatName(e.Offer.Seat), why);
      }
    default:
      return std::nullopt;
  }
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
