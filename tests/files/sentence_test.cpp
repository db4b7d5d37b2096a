#include "files/sentence.h"

#include <gtest/gtest.h>

#include <string>

namespace drevik {
namespace {

TEST(Filled, PutsTheArgumentsInTheirPlaces) {
  const struct {
    const char* sentence;
    std::initializer_list<std::string_view> args;
    const char* filled;
  } cases[] = {
      {"Файл %1 не записан: %2.", {"\"a\"", "нет места"}, "Файл \"a\" не записан: нет места."},
      {"%2 перед %1", {"один", "два"}, "два перед один"},
      {"без мест", {"лишний"}, "без мест"},
      {"%1 и %3", {"x"}, "x и %3"},          // a marker without its argument stays
      {"100%, %1", {"%1%2"}, "100%, %1%2"},  // what an argument holds is not looked into
      {"в конце %", {}, "в конце %"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Filled(c.sentence, c.args), c.filled) << c.sentence;
}

TEST(Translated, WithoutATranslationTheSourceStands) {
  EXPECT_EQ(Translated("FileReason", "это каталог"), "это каталог");
}

}  // namespace
}  // namespace drevik
