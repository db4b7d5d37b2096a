#include "net/address_failures.h"

#include <algorithm>

namespace drevik::net {

int AddressFailures::Count(const QHostAddress& address, const QDateTime& now) const {
  const auto found = records_.constFind(address);
  if (found == records_.cend() || found->Last.secsTo(now) > kForgetSeconds) {
    return 0;
  }
  return found->Count;
}

int AddressFailures::DelayMs(const QHostAddress& address, const QDateTime& now) const {
  const int count = Count(address, now);
  if (count == 0) {
    return 0;
  }
  // 250 ms after the first failure, doubling up to half a minute; the shift stays small.
  const int doublings = std::min(count - 1, 16);
  return std::min(kFirstDelayMs << doublings, kMaxDelayMs);
}

void AddressFailures::Failed(const QHostAddress& address, const QDateTime& now) {
  Record& record = records_[address];
  record.Count = Count(address, now) + 1;
  record.Last = now;
}

void AddressFailures::Succeeded(const QHostAddress& address) {
  records_.remove(address);
}

}  // namespace drevik::net
