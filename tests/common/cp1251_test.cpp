/*
 * Checks the conversion between UTF-8 and CP1251 both ways and the two functions that deal with
 * letter case in CP1251 bytes. ToCp1251 gives either the bytes of the whole text or, with Bytes
 * empty, the first character it refused.
 */
#include "common/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace drevik {
namespace {

// Every Cyrillic letter of the code page with its byte: А..Я, а..я, Ё, ё.
std::string AllCyrillicUtf8() {
  return "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё";
}

std::string AllCyrillicBytes() {
  std::string bytes;
  // The letters from А to я fill C0 to FF without a gap. Ё and ё lie outside at A8 and B8 and are
  // added last, in the order of AllCyrillicUtf8.
  for (int b = 0xC0; b <= 0xFF; ++b) {
    bytes += static_cast<char>(b);
  }
  return bytes + "\xA8\xB8";
}

TEST(Cp1251, EveryCyrillicLetterGoesToItsByteAndBack) {
  const Cp1251Text text = ToCp1251(AllCyrillicUtf8());
  ASSERT_TRUE(text.Bytes.has_value());
  EXPECT_EQ(*text.Bytes, AllCyrillicBytes());
  EXPECT_EQ(FromCp1251(*text.Bytes), AllCyrillicUtf8());
}

TEST(Cp1251, LatinDigitsAndSignsPassUnchanged) {
  const std::string ascii = "Ivan_1980 !@#$%^&*()-+=";
  EXPECT_EQ(ToCp1251(ascii).Bytes, ascii);
  EXPECT_EQ(FromCp1251(ascii), ascii);
}

TEST(Cp1251, CharactersOutsideTheCodePageAreRefusedAndNamed) {
  struct Case {
    std::string typed;
    std::string refused;
  };
  const Case cases[] = {
      {"Иван☺", "☺"},
      {"日本", "日"},
      {"ab\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // an emoji
      {"Ελλάδα", "Ε"},
  };
  for (const Case& c : cases) {
    const Cp1251Text text = ToCp1251(c.typed);
    EXPECT_FALSE(text.Bytes.has_value()) << c.typed;
    EXPECT_EQ(text.Refused, c.refused) << c.typed;
  }
}

// 98 has no character in CP1251, and each such byte becomes U+FFFD, which is EF BF BD in UTF-8.
// The literals are split because "\x98B" would be read as one longer escape.
TEST(Cp1251, ByteWithoutCharacterReadsAsReplacement) {
  EXPECT_EQ(FromCp1251("A\x98"
                       "B"),
            "A\xEF\xBF\xBD"
            "B");
  EXPECT_EQ(FromCp1251("\x98\x98"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Capitals lie 20 hex below their small letters, but ё and Ё are 10 apart, so that pair needs a
// rule of its own.
TEST(Cp1251, CapitalsOfEveryCyrillicLetter) {
  std::string lower, upper;
  for (int b = 0xE0; b <= 0xFF; ++b) {
    lower += static_cast<char>(b);
    upper += static_cast<char>(b - 0x20);
  }
  EXPECT_EQ(UpperCp1251(lower + "\xB8"), upper + "\xA8");
  EXPECT_EQ(UpperCp1251(upper + "\xA8"), upper + "\xA8");
  EXPECT_EQ(UpperCp1251("abc xyz 09"), "ABC XYZ 09");
}

TEST(Cp1251, SameTextIgnoresOnlyLetterCase) {
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"Иван", "иВАН", true},   {"ёжик", "ЁЖИК", true},  {"Petr", "pETR", true},
      {"Иван", "Иван ", false}, {"Иван", "Ивам", false}, {"Е", "Ё", false},
      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameTextCp1251(*ToCp1251(c.a).Bytes, *ToCp1251(c.b).Bytes), c.same)
        << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace drevik
