#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace drevik {

// A length-prefixed string of fixed capacity; only the first Length bytes count.
template <std::size_t Capacity>
struct TPasString {
  std::uint8_t Length = 0;
  std::array<char, Capacity> Chars{};
  friend bool operator==(const TPasString&, const TPasString&) = default;
};

// A club member, laid out exactly as one record of the records file.
struct TClubRecord {
  TPasString<20> Name;      // code page 1251
  TPasString<10> Password;  // code page 1251, letter case kept
  std::int32_t Result = 0;  // sum of the member's game results
  std::int32_t Games = 0;   // games finished
  std::int32_t Rating = 0;  // Result / Games, rounded
  friend bool operator==(const TClubRecord&, const TClubRecord&) = default;
};

static_assert(sizeof(TClubRecord) == 44);
static_assert(offsetof(TClubRecord, Password) == 21);
static_assert(offsetof(TClubRecord, Result) == 32);
static_assert(offsetof(TClubRecord, Games) == 36);
static_assert(offsetof(TClubRecord, Rating) == 40);

}  // namespace drevik
