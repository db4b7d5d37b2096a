#pragma once

#include <QDateTime>
#include <QHash>
#include <QHostAddress>

namespace drevik::net {

// Failed handshakes (a wrong password, or bytes that are no TLS of ours) counted by the address
// they came from. Each failure in a row doubles the wait before that address's next handshake
// starts, so guessing the password over the network takes ever longer.
class AddressFailures {
 public:
  // How long a new connection from this address waits, in milliseconds.
  int DelayMs(const QHostAddress& address, const QDateTime& now) const;
  void Failed(const QHostAddress& address, const QDateTime& now);
  void Succeeded(const QHostAddress& address);
  int Count(const QHostAddress& address, const QDateTime& now) const;

  static constexpr int kFirstDelayMs = 250;
  static constexpr int kMaxDelayMs = 30'000;
  // An address that has not failed for this long starts afresh.
  static constexpr int kForgetSeconds = 600;
  // The addresses remembered at most: guessers from very many addresses (IPv6 gives anyone
  // plenty) cannot grow the host's memory; past it the longest quiet are forgotten first.
  static constexpr int kMostAddresses = 4096;
  int Remembered() const { return static_cast<int>(records_.size()); }

 private:
  struct Record {
    int Count = 0;
    QDateTime Last;
  };
  void Forget(const QDateTime& now);

  QHash<QHostAddress, Record> records_;
};

}  // namespace drevik::net
