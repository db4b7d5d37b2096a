#include "card/frame_pacer.h"

namespace drevik {
namespace {

bool enabled = true;

}  // namespace

void FramePacer::SetEnabled(bool on) {
  enabled = on;
}

bool FramePacer::Enabled() {
  return enabled;
}

}  // namespace drevik
