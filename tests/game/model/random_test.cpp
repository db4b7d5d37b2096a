#include "game/model/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace drevik {
namespace {

// A table drawn afresh says the table talk's line the game drew last: the generator one step
// back draws that value again, also after a draw that rejected values before it kept one.
TEST(Random, OneStepBackDrawsTheLastValueAgain) {
  // 100 as the table talk draws; the large bounds reject a quarter and a third of the values.
  for (const int n : {1, 100, 0x40000001, 0x55555556}) {
    Random r(20261229);
    int rejecting = 0;
    for (int draw = 0; draw < 2000; ++draw) {
      const Random before = r;
      const int value = r.Below(n);
      Random again = r.Back();
      EXPECT_EQ(again.Below(n), value) << "n " << n << " draw " << draw;
      EXPECT_EQ(again, r) << "n " << n << " draw " << draw;
      rejecting += r.Back() == before ? 0 : 1;
    }
    if (n > 100)
      EXPECT_GT(rejecting, 100) << "n " << n << ": draws that rejected values";
  }
  Random r(7);
  const Random start = r;
  (void)r.Below(10);
  EXPECT_EQ(r.Back(), start) << "one draw without a rejection is one step";
}

}  // namespace
}  // namespace drevik
