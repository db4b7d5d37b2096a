// The growing wait for an address whose handshakes fail.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QHostAddress>

#include "net/address_failures.h"

namespace drevik::net {
namespace {

TEST(AddressFailures, EachFailureInARowDoublesTheWaitUpToHalfAMinute) {
  AddressFailures failures;
  const QHostAddress guesser(QHostAddress::LocalHost);
  const QHostAddress friendly(QHostAddress::LocalHostIPv6);
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
  const int expected[] = {250, 500, 1000, 2000, 4000, 8000, 16000, 30000, 30000};
  EXPECT_EQ(failures.DelayMs(guesser, now), 0);
  for (const int delay : expected) {
    failures.Failed(guesser, now);
    EXPECT_EQ(failures.DelayMs(guesser, now), delay);
  }
  for (int more = 0; more < 40; ++more) {
    failures.Failed(guesser, now);
  }
  EXPECT_EQ(failures.DelayMs(guesser, now), AddressFailures::kMaxDelayMs);
  EXPECT_EQ(failures.DelayMs(friendly, now), 0);
}

TEST(AddressFailures, ASuccessOrTenQuietMinutesStartAfresh) {
  AddressFailures failures;
  const QHostAddress address(QHostAddress::LocalHost);
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
  failures.Failed(address, now);
  failures.Failed(address, now);
  EXPECT_EQ(failures.DelayMs(address, now.addSecs(AddressFailures::kForgetSeconds)), 500);
  EXPECT_EQ(failures.DelayMs(address, now.addSecs(AddressFailures::kForgetSeconds + 1)), 0);
  failures.Failed(address, now.addSecs(AddressFailures::kForgetSeconds + 1));
  EXPECT_EQ(failures.Count(address, now.addSecs(AddressFailures::kForgetSeconds + 1)), 1);
  failures.Succeeded(address);
  EXPECT_EQ(failures.DelayMs(address, now), 0);
}

TEST(AddressFailures, GuessersFromVeryManyAddressesAreRememberedUpToABound) {
  AddressFailures failures;
  const QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
  const QHostAddress first(QStringLiteral("2001:db8::1"));
  failures.Failed(first, start);
  failures.Failed(first, start);
  constexpr int kGuessers = AddressFailures::kMostAddresses + 100;
  for (int guesser = 0; guesser < kGuessers; ++guesser) {
    failures.Failed(QHostAddress(QStringLiteral("2001:db8:1::%1").arg(guesser + 1, 0, 16)),
                    start.addSecs(1 + guesser / 1000));
  }
  EXPECT_EQ(failures.Remembered(), AddressFailures::kMostAddresses);
  // The quietest went first; the last guessers are still slowed.
  EXPECT_EQ(failures.DelayMs(first, start.addSecs(10)), 0);
  EXPECT_EQ(failures.DelayMs(QHostAddress(QStringLiteral("2001:db8:1::%1").arg(kGuessers, 0, 16)),
                             start.addSecs(10)),
            AddressFailures::kFirstDelayMs);
}

}  // namespace
}  // namespace drevik::net
