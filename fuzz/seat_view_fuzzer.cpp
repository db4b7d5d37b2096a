// Any bytes as a seat's view from the network: what is read passes the view's check, is
// written back as a line that reads to the same line again, and gives a hint without harm;
// what is not read is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/view/view_hint.h"
#include "game/view/view_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drevik;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<SeatView> view = ReadViewText(text, &error);
  if (!view) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(!CheckView(*view));
  const std::string written = ViewText(*view);
  const std::optional<SeatView> reread = ReadViewText(written);
  FUZZ_CHECK(reread && ViewText(*reread) == written);
  // The searching players are not asked; the classic hint reads the view.
  view->Kinds = {};
  HintFromView(*view);
  return 0;
}
