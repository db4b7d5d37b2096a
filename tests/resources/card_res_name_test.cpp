#include "resources/card_res_name.h"

#include <gtest/gtest.h>

namespace drevik {
namespace {

TEST(CardResName, NamesEveryFaceAndStandsInForTheRest) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{29, "9S"}, {30, "9C"}, {31, "9D"}, {32, "9H"}, {33, "10S"}, {36, "10H"},
               {37, "JS"}, {41, "DS"}, {44, "DH"}, {45, "KS"}, {49, "AS"},  {52, "AH"},
               {1, "2S"},  {0, "JJ"},  {53, "JJ"}, {255, "JJ"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CardResName(static_cast<std::uint8_t>(c.code)), QString::fromLatin1(c.name))
        << c.code;
  }
}

}  // namespace
}  // namespace drevik
