// Any bytes as one saved game's state line: what is read passes the state's check, is written
// back as a line that reads to the same line again, and takes the next decision into a state
// that passes the check as well; what is not read is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/flow/flow.h"
#include "game/text/state_text.h"

namespace {

using namespace drevik;

// A decision the wait takes, the seat asked's first choice; the classic players answer it at
// once.
Decision FirstChoice(const GameState& g) {
  switch (g.Waiting) {
    case Wait::Deal:
      return Decision::Deal();
    case Wait::ThrowIn:
    case Wait::Marriage:
      return Decision::Answer(false);
    case Wait::Bid:
    case Wait::Contract:
      return Decision::Answer(true, PendingQuestion(g)->TrackMin);
    case Wait::Pass:
      return g.PassCount < 2 ? Decision::Card(g.Hand(g.Declarer)[0].Num) : Decision::Next();
    case Wait::TakeCards:
    case Wait::NextTrick:
      return Decision::Next();
    case Wait::Card:
      return Decision::Card(PlayableCards(g)[0].Num);
  }
  return Decision::Next();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<GameState> game = ReadStateText(text, &error);
  if (!game) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(!CheckState(*game));
  const std::string written = StateText(*game);
  const std::optional<GameState> reread = ReadStateText(written);
  FUZZ_CHECK(reread && StateText(*reread) == written);
  // The searching players would think for seconds; the classic ones decide the same waits.
  game->Players.Kinds = game->Players.Chosen = {};
  Apply(*game, AskedSeat(*game), FirstChoice(*game));
  FUZZ_CHECK(!CheckState(*game));
  return 0;
}
