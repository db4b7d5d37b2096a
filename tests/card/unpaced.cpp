#include <gtest/gtest.h>

#include "card/frame_pacer.h"

namespace drevik {
namespace {

// Movements play every frame at once in tests: the bounds matter, not the pace.
class UnpacedEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { FramePacer::SetEnabled(false); }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new UnpacedEnvironment);

}  // namespace
}  // namespace drevik
