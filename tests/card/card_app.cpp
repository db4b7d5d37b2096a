#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "frame_pacer.h"

namespace drevik {
namespace {

// Widgets need an application object before any fixture is built; the tests
// run movements unpaced.
class CardTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "card_tests";
    static char* argv[] = {arg0, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    FramePacer::SetEnabled(false);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new CardTestEnvironment);

}  // namespace
}  // namespace drevik
