#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace drevik {

// A length-prefixed string of fixed capacity; only the first Length bytes count.
template <std::size_t Capacity>
struct PascalString {
  std::uint8_t Length = 0;
  std::array<char, Capacity> Chars{};
  friend bool operator==(const PascalString&, const PascalString&) = default;
};

// A club member, laid out exactly as one record of the records file.
struct MemberRecord {
  PascalString<20> Name;      // code page 1251
  PascalString<10> Password;  // code page 1251, letter case kept
  std::int32_t Result = 0;    // sum of the member's game results
  std::int32_t Games = 0;     // games finished
  std::int32_t Rating = 0;    // Result / Games, rounded
  friend bool operator==(const MemberRecord&, const MemberRecord&) = default;
};

static_assert(sizeof(MemberRecord) == 44);
static_assert(offsetof(MemberRecord, Password) == 21);
static_assert(offsetof(MemberRecord, Result) == 32);
static_assert(offsetof(MemberRecord, Games) == 36);
static_assert(offsetof(MemberRecord, Rating) == 40);

}  // namespace drevik
