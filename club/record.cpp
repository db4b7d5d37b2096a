#include "club/record.h"

#include <algorithm>

namespace drevik {
namespace {

constexpr std::size_t NameAt = 0;
constexpr std::size_t PasswordAt = NameAt + 1 + NameCapacity;
constexpr std::size_t ResultAt = PasswordAt + 1 + PasswordCapacity;
constexpr std::size_t GamesAt = ResultAt + 4;
constexpr std::size_t RatingAt = GamesAt + 4;
static_assert(RatingAt + 4 == RecordSize);

template <std::size_t Capacity>
void PutString(RecordBytes& out, std::size_t at, const PascalString<Capacity>& s) {
  out[at] = s.Length;
  std::copy(s.Chars.begin(), s.Chars.end(), out.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

template <std::size_t Capacity>
PascalString<Capacity> GetString(const RecordBytes& in, std::size_t at) {
  PascalString<Capacity> s;
  s.Length = static_cast<std::uint8_t>(std::min<std::size_t>(in[at], Capacity));
  const auto first = in.begin() + static_cast<std::ptrdiff_t>(at + 1);
  std::transform(first, first + Capacity, s.Chars.begin(),
                 [](std::uint8_t b) { return static_cast<char>(b); });
  return s;
}

template <std::size_t Capacity>
PascalString<Capacity> MakeString(std::string_view text) {
  PascalString<Capacity> s;
  const std::size_t length = std::min(text.size(), Capacity);
  s.Length = static_cast<std::uint8_t>(length);
  std::copy_n(text.begin(), length, s.Chars.begin());
  return s;
}

void PutInt(RecordBytes& out, std::size_t at, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) {
    out[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
}

std::int32_t GetInt(const RecordBytes& in, std::size_t at) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  }
  return static_cast<std::int32_t>(u);
}

}  // namespace

RecordBytes PackRecord(const MemberRecord& record) {
  RecordBytes out{};
  PutString(out, NameAt, record.Name);
  PutString(out, PasswordAt, record.Password);
  PutInt(out, ResultAt, record.Result);
  PutInt(out, GamesAt, record.Games);
  PutInt(out, RatingAt, record.Rating);
  return out;
}

MemberRecord UnpackRecord(const RecordBytes& bytes) {
  MemberRecord record;
  record.Name = GetString<NameCapacity>(bytes, NameAt);
  record.Password = GetString<PasswordCapacity>(bytes, PasswordAt);
  record.Result = GetInt(bytes, ResultAt);
  record.Games = GetInt(bytes, GamesAt);
  record.Rating = GetInt(bytes, RatingAt);
  return record;
}

MemberRecord NewMember(std::string_view name, std::string_view password) {
  MemberRecord record;
  record.Name = MakeString<NameCapacity>(name);
  record.Password = MakeString<PasswordCapacity>(password);
  return record;
}

bool SameMember(const MemberRecord& a, const MemberRecord& b) {
  return Text(a.Name) == Text(b.Name) && Text(a.Password) == Text(b.Password);
}

std::string MemberKey(const MemberRecord& member) {
  // FNV-1a, 64 bits: a name for the game's owner, not a secret.
  std::uint64_t hash = 0xcbf29ce484222325u;
  const auto mix = [&hash](std::string_view bytes) {
    for (const char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3u;
    }
  };
  mix(Text(member.Name));
  mix(std::string_view("\0", 1));
  mix(Text(member.Password));
  static constexpr char Hex[] = "0123456789abcdef";
  std::string key(16, '0');
  for (std::size_t i = 0; i < key.size(); ++i) {
    key[key.size() - 1 - i] = Hex[(hash >> (4 * i)) & 0xF];
  }
  return key;
}

}  // namespace drevik
