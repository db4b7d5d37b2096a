#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/member_record.h"

namespace drevik {

inline constexpr std::size_t RecordSize = sizeof(MemberRecord);
inline constexpr std::size_t NameCapacity = std::tuple_size_v<decltype(PascalString<20>::Chars)>;
inline constexpr std::size_t PasswordCapacity =
    std::tuple_size_v<decltype(PascalString<10>::Chars)>;

using RecordBytes = std::array<std::uint8_t, RecordSize>;

// The record as it lies in the records file: strings as they are, numbers little-endian.
RecordBytes PackRecord(const MemberRecord& record);

// A record from the file. A length byte above its string's capacity is taken as the
// capacity, so the text never runs into the next field.
MemberRecord UnpackRecord(const RecordBytes& bytes);

// A new member: the first 20 bytes of the name and 10 of the password (code page
// 1251), numbers and unused bytes zero.
MemberRecord NewMember(std::string_view name, std::string_view password);

// The counted characters of a length-prefixed string, never past its capacity.
template <std::size_t Capacity>
std::string_view Text(const PascalString<Capacity>& s) {
  return {s.Chars.data(), std::min<std::size_t>(s.Length, Capacity)};
}

// The exact comparison: both names and both passwords have equal lengths and
// equal counted bytes; unused bytes do not matter.
bool SameMember(const MemberRecord& a, const MemberRecord& b);

// The member's key beside a saved game: sixteen hex digits of a hash of the name and the
// password as the member joined with them (the club has no change of password), so that a
// later member of a deleted one's name does not take up that member's game.
std::string MemberKey(const MemberRecord& member);

}  // namespace drevik
