#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace drevik {
namespace {

// Pictures with text need a GUI application for their fonts; one serves the
// whole test program, whichever test runs alone.
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "resources_tests";
    static char* argv[] = {arg0, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
}  // namespace drevik
