#pragma once

#include <QJsonValue>
#include <QtGlobal>
#include <cmath>
#include <optional>

namespace drevik::net {

// The whole number a JSON value holds within low..high, or nullopt for anything else.
inline std::optional<qint64> IntegerIn(const QJsonValue& value, qint64 low, qint64 high) {
  if (!value.isDouble()) {
    return std::nullopt;
  }
  const double number = value.toDouble();
  // Beyond 2^53 a double is no longer an exact integer, and the ranges here are far below.
  if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high)) ||
      number != std::floor(number)) {
    return std::nullopt;
  }
  return static_cast<qint64>(number);
}

}  // namespace drevik::net
