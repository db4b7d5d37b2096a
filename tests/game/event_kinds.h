#pragma once

#include <cstddef>
#include <vector>

#include "game/table/event.h"

namespace drevik::test {

// A list of event kinds, in order, to compare with the kinds (event.index()) of
// the events seen.
template <typename... Kinds>
std::vector<std::size_t> KindsOf() {
  return {EventKind<Kinds>...};
}

}  // namespace drevik::test
