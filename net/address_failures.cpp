/*
 * Keeps a run of failures per address and turns its length into a waiting time. The wait and the
 * next failure both go through Count, so a run gone quiet reads as zero even while its record is
 * still stored.
 */
#include "net/address_failures.h"

#include <algorithm>
#include <iterator>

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
  // The fourth failure in a row gives 250 << 3 = 2000 ms; the eighth would give 32000 and is cut
  // to 30000.
  return std::min(kFirstDelayMs << doublings, kMaxDelayMs);
}

void AddressFailures::Failed(const QHostAddress& address, const QDateTime& now) {
  if (!records_.contains(address) && records_.size() >= kMostAddresses) {
    Forget(now);
  }
  Record& record = records_[address];
  // Count has to read the old Last before it is overwritten: a run past its time restarts at 1.
  record.Count = Count(address, now) + 1;
  record.Last = now;
}

void AddressFailures::Forget(const QDateTime& now) {
  for (auto it = records_.begin(); it != records_.end();) {
    it = it->Last.secsTo(now) > kForgetSeconds ? records_.erase(it) : std::next(it);
  }
  // Stops one below the limit, which leaves room for the record Failed is about to add.
  while (records_.size() >= kMostAddresses) {
    auto oldest = records_.begin();
    for (auto it = records_.begin(); it != records_.end(); ++it) {
      if (it->Last < oldest->Last) {
        oldest = it;
      }
    }
    records_.erase(oldest);
  }
}

void AddressFailures::Succeeded(const QHostAddress& address) {
  records_.remove(address);
}

}  // namespace drevik::net
