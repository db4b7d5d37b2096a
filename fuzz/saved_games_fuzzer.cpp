// Any bytes as the saved games file: what is read is written back as the same bytes (a
// file of the first format as the same games), and what is not read is no games and a
// reason. Any names and states cut from the
// bytes are written and read back as they were.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/saved_games.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::size_t Piece = 8;  // bytes of the input to each name and each state

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drevik;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedSavedGames parsed = ParseSavedGames(text);
  if (parsed.fault) {
    FUZZ_CHECK(parsed.games.empty() && !parsed.fault->empty());
  } else if (text.starts_with(KeylessSavedGamesTag)) {
    // The first format is written again in the present one, with the same games.
    FUZZ_CHECK(ParseSavedGames(FormatSavedGames(parsed.games)).games == parsed.games);
  } else {
    FUZZ_CHECK(FormatSavedGames(parsed.games) ==
               (text.empty() ? std::string(SavedGamesTag) + "\n" : std::string(text)));
  }

  std::vector<SavedGame> games;
  for (std::size_t at = 0; at < size; at += 2 * Piece) {
    const std::string_view piece = text.substr(at, 2 * Piece);
    SavedGame game{std::string(piece.substr(0, Piece)),
                   std::string(piece.substr(std::min(Piece, piece.size())))};
    std::erase(game.name, '\0');
    std::erase(game.state, '\n');
    if (std::none_of(games.begin(), games.end(),
                     [&game](const SavedGame& g) { return g.name == game.name; })) {
      games.push_back(game);
    }
  }
  const ParsedSavedGames reread = ParseSavedGames(FormatSavedGames(games));
  FUZZ_CHECK(!reread.fault && reread.games == games);
  return 0;
}
