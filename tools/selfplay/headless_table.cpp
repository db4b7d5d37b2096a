#include "tools/selfplay/headless_table.h"

#include <stdexcept>

namespace drevik::selfplay {

namespace {
// A human who acts this often without ending a wait is stuck.
constexpr int MaxActsPerWait = 10000;
}  // namespace

void HeadlessTable::WaitUntil(const std::function<bool()>& done) {
  for (int acts = 0; !done(); ++acts) {
    if (acts == MaxActsPerWait)
      throw std::runtime_error("a wait that the human's clicks never ended");
    human_.Act();
  }
}

}  // namespace drevik::selfplay
