/*
 * Turns a seat's view into one line of text and reads such a line back. Writing first builds a
 * game state holding just what the seat sees, so that the game's own field writer can produce most
 * of the fields. Reading splits the line, checks each key against a fixed order, gathers the
 * values in a Reading, merges open and face-down desk cards, and builds a view that must pass
 * CheckView before it is returned. The order of the keys is set both in LineKeys and by the add
 * calls in ViewText, so the two have to change together. Errors travel as a Fault, the text of
 * what is wrong, with nullopt for success.
 */
#include "game/view/view_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "game/text/state_check.h"
#include "game/text/state_text.h"
#include "game/text/state_words.h"
#include "game/view/view_hint.h"

namespace drevik {

namespace {

constexpr std::string_view ViewTag = "view1";
constexpr std::string_view Empty = "-";
// The lines said, after the choices, in a deal that has them.
constexpr std::string_view SaidKey = "said";

// The fields the game's own text writes the same way, in the line's order after down (hands,
// prikup, shown, played and desk come before it).
constexpr std::string_view StateFields[] = {
    "last",    "dealer", "declarer", "bid",     "trump", "marriage", "turn",  "trick", "passed",
    "golden",  "points", "voids",    "scores",  "sheet", "rules",    "over",  "wait",  "offer",
    "auction", "led",    "log",      "players", "given", "married",  "people"};

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" gives three, and a doubled space in
// a line shows up as an extra word. Even an empty text gives one part, which is why front() on the
// result is valid. The parts point into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos)
      return parts;
    from = at + 1;
  }
}

// The number has to fill the whole text: "7x" fails because from_chars stops before the end, and a
// leading space or plus sign is not accepted. A failed call may still have changed value, as "7x"
// leaves 7 in it, so callers use it only after true.
bool ReadNumber(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && ptr == end && !text.empty();
}

// A card named as the game's text names it: "10S".
std::optional<int> CardNumber(std::string_view name) {
  if (name.size() < 2)
    return std::nullopt;
  // The suit is the last character and the rank everything before it, since a rank may take two
  // characters, as in "10S".
  const std::size_t suit = SuitLetters.find(name.back());
  const auto rank =
      std::find(std::begin(RankNames), std::end(RankNames), name.substr(0, name.size() - 1));
  if (suit == std::string_view::npos || rank == std::end(RankNames))
    return std::nullopt;
  // Cards are numbered rank by rank, four suits to a rank, starting at 1 because 0 marks a
  // face-down card. Rank index 2 with suit index 1 gives 2 * 4 + 1 + 1 = 10.
  return static_cast<int>(rank - std::begin(RankNames)) * 4 + static_cast<int>(suit) + 1;
}

std::string ChoiceText(const Decision& d) {
  switch (d.What) {
    case Decision::Kind::Deal:
      return "deal";
    case Decision::Kind::Next:
      return "next";
    case Decision::Kind::TakeBack:
      return "back";
    case Decision::Kind::Answer:
      // A refusal is written without its value; ReadChoice gives it back with 0.
      return d.Ok ? "ok:" + std::to_string(d.Value) : "no";
    case Decision::Kind::Card:
      return "card:" + CardName(CardOfNum(d.Value));
    case Decision::Kind::NewGame:
      break;
  }
  return "new";
}

std::optional<Decision> ReadChoice(std::string_view text) {
  if (text == "deal")
    return Decision::Deal();
  if (text == "next")
    return Decision::Next();
  if (text == "back")
    return Decision::TakeBack();
  if (text == "no")
    return Decision::Answer(false, 0);
  int position = 0;
  // The substr offsets here and for "card:" are the lengths of the prefixes, 3 and 5.
  if (text.starts_with("ok:") && ReadNumber(text.substr(3), position))
    return Decision::Answer(true, position);
  if (text.starts_with("card:")) {
    if (const std::optional<int> num = CardNumber(text.substr(5)))
      return Decision::Card(*num);
  }
  return std::nullopt;
}

// Calls each with 0 to count - 1 and puts commas between the results. With count 0 the field
// becomes "-" rather than nothing, which Parts turns back into an empty list.
template <typename Each>
std::string Joined(std::size_t count, Each each) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0)
      text += ',';
    text += each(i);
  }
  return text.empty() ? std::string(Empty) : text;
}

bool IsSeat(int seat) {
  return seat >= 0 && seat < SeatCount;
}

using Fault = std::optional<std::string>;

// The line's keys in order.
std::vector<std::string_view> LineKeys() {
  // These are the keys every line has; ReadViewText appends the said key itself when the word
  // count calls for it.
  std::vector<std::string_view> keys = {"seat",  "sizes",  "hands", "prikup",
                                        "shown", "played", "desk",  "down"};
  keys.insert(keys.end(), std::begin(StateFields), std::end(StateFields));
  keys.insert(keys.end(), {"asked", "choices"});
  return keys;
}

// What a line gives, field by field, before it becomes a view.
struct Reading {
  GameState seen;  // the fields written as the game's own text writes them
  int seat = 0, asked = 0;
  std::array<std::uint8_t, SeatCount> sizes{};
  std::vector<std::pair<int, int>> down;  // position on the desk, seat the card goes to
  std::vector<Decision> choices;
};

// Without the test for "-", an empty list would reach the callers as one part "-", which they
// would reject as malformed.
std::vector<std::string_view> Parts(std::string_view value) {
  return value == Empty ? std::vector<std::string_view>{} : Split(value, ',');
}

// Uses Split and not Parts, because sizes has no empty form: a number is needed for each seat, 0
// for a hand played out.
Fault ReadSizes(std::string_view value, std::array<std::uint8_t, SeatCount>& sizes) {
  const auto parts = Split(value, ',');
  if (parts.size() != SeatCount)
    return "sizes: needs 3 seats";
  for (std::size_t s = 0; s < parts.size(); ++s) {
    int n = -1;
    // The largest hand is that of a declarer who has taken the prikup and not yet passed cards: 7
    // + 3 = 10.
    if (!ReadNumber(parts[s], n) || n < 0 || n > HandSize + PrikupSize)
      return "sizes: '" + std::string(parts[s]) + "' is not a hand's size";
    sizes[s] = static_cast<std::uint8_t>(n);
  }
  return std::nullopt;
}

// Checks each pair by itself: "0:1,1:2" gives (0, 1) and (1, 2). Whether the positions fit
// together depends on the number of open cards, which PlaceDown looks at.
Fault ReadDown(std::string_view value, std::vector<std::pair<int, int>>& down) {
  for (std::string_view part : Parts(value)) {
    const auto pair = Split(part, ':');
    int at = -1, to = -1;
    if (pair.size() != 2 || !ReadNumber(pair[0], at) || !ReadNumber(pair[1], to) || at < 0 ||
        at >= SeatCount || !IsSeat(to))
      return "down: '" + std::string(part) + "' is not position:seat";
    down.emplace_back(at, to);
  }
  return std::nullopt;
}

Fault ReadChoices(std::string_view value, std::vector<Decision>& choices) {
  for (std::string_view part : Parts(value)) {
    const std::optional<Decision> choice = ReadChoice(part);
    if (!choice)
      return "choices: unknown choice '" + std::string(part) + "'";
    choices.push_back(*choice);
  }
  return std::nullopt;
}

// Seat, sizes, down, asked and choices belong to the view alone and are read here; any other key
// goes to the game's own reader, which fills the seen state.
Fault ReadField(std::string_view key, std::string_view value, Reading& r) {
  if (key == "seat" || key == "asked") {
    int& to = key == "seat" ? r.seat : r.asked;
    if (!ReadNumber(value, to) || !IsSeat(to))
      return std::string(key) + ": '" + std::string(value) + "' is not a seat";
    return std::nullopt;
  }
  if (key == "sizes")
    return ReadSizes(value, r.sizes);
  if (key == "down")
    return ReadDown(value, r.down);
  if (key == "choices")
    return ReadChoices(value, r.choices);
  return ReadStateField(key, value, r.seen);
}

// The desk: the open cards fill, in order, the places the face-down ones leave.
Fault PlaceDown(const Reading& r, CardList& desk) {
  // With desk=9C1 and down=1:2 there are 1 + 1 = 2 places: position 0 has no face-down entry and
  // takes the open 9C, position 1 becomes a face-down card going to seat 2.
  const CardList& open = r.seen.DeskCards;
  const std::size_t places = open.size() + r.down.size();
  if (places > static_cast<std::size_t>(SeatCount))
    return "desk holds " + std::to_string(places) + " cards";
  std::size_t next = 0;
  // A position given twice leaves a place that nothing can fill, because places counts both
  // entries: down=0:1,0:2 without open cards makes two places, and place 1 finds neither a hidden
  // card nor an open one.
  for (std::size_t at = 0; at < places; ++at) {
    const auto hidden = std::find_if(r.down.begin(), r.down.end(), [at](const auto& d) {
      return d.first == static_cast<int>(at);
    });
    if (hidden != r.down.end()) {
      Card back;
      back.Seat = static_cast<std::uint8_t>(hidden->second);
      desk.push_back(back);
    } else if (next < open.size()) {
      desk.push_back(open[next++]);
    } else {
      return "down: position " + std::to_string(at) + " twice";
    }
  }
  for (const auto& d : r.down) {
    if (static_cast<std::size_t>(d.first) >= places)
      return "down: position " + std::to_string(d.first) + " is past the desk";
  }
  return std::nullopt;
}

// Each open card in at most one place, the hand its size, the desk and the pile possible.
Fault CheckCardsSeen(const SeatView& v) {
  // Indexes HandSizes by the view's seat, so CheckView has to test the seat's range before calling
  // this.
  if (v.HandSizes[v.Seat] != v.Hand.size())
    return "the hand holds " + std::to_string(v.Hand.size()) + " cards, sizes say " +
           std::to_string(v.HandSizes[v.Seat]);
  if (v.Desk.size() > static_cast<std::size_t>(SeatCount))
    return "desk holds " + std::to_string(v.Desk.size()) + " cards";
  if (v.Played.size() % SeatCount != 0)
    return "played pile holds " + std::to_string(v.Played.size()) + " cards, not whole tricks";
  // Indexed by card number, hence one element more than there are cards; element 0 stays unused.
  std::array<bool, CardCount + 1> seen{};
  for (const CardList* list : {&v.Hand, &v.Desk, &v.Played}) {
    for (const Card& k : *list) {
      // Number 0 is a face-down card. Two of them may lie on the desk at once, so they must not
      // count as the same card twice.
      if (k.Num == 0)
        continue;
      // The range test comes first and keeps the lookup in seen within bounds.
      if (k.Num > CardCount || seen[k.Num])
        return "card " + std::to_string(k.Num) + " is in two places or none";
      seen[k.Num] = true;
    }
  }
  for (const Card& k : v.Desk) {
    if (!IsSeat(k.Seat))
      return "a desk card has seat " + std::to_string(k.Seat);
  }
  return std::nullopt;
}

// Choices only for the seat asked, and cards among them only the seat's own.
Fault CheckChoices(const SeatView& v) {
  if (!v.Choices.empty() && v.Asked != v.Seat)
    return "choices for a seat the wait does not ask";
  for (const Decision& d : v.Choices) {
    if (d.What != Decision::Kind::Card)
      continue;
    const bool held =
        std::any_of(v.Hand.begin(), v.Hand.end(), [&d](const Card& k) { return k.Num == d.Value; });
    // While a pass is being taken, the seat may pick up a card that still lies on the desk. Such a
    // card carries the seat it goes to, so with desk=9C1 the choice card:9C is valid for seat 1
    // though its hand lacks the card.
    const bool given = v.Waiting == Wait::TakeCards &&
                       std::any_of(v.Desk.begin(), v.Desk.end(), [&](const Card& k) {
                         return k.Num == d.Value && k.Seat == v.Seat;
                       });
    if (!held && !given)
      return "choice of card " + std::to_string(d.Value) + ", which the seat does not hold";
  }
  return std::nullopt;
}

}  // namespace

std::string ViewText(const SeatView& v) {
  const GameState seen = StateSeenIn(v);
  std::string text(ViewTag);
  const auto add = [&text](std::string_view key, const std::string& value) {
    text += ' ';
    text += key;
    text += '=';
    text += value;
  };
  add("seat", std::to_string(v.Seat));
  add("sizes", Joined(SeatCount, [&v](std::size_t s) { return std::to_string(v.HandSizes[s]); }));
  // The result is dereferenced directly, so each key listed here and in StateFields must be one
  // that StateFieldText knows.
  for (std::string_view key : {"hands", "prikup", "shown", "played", "desk"})
    add(key, *StateFieldText(seen, key));
  std::vector<std::string> down;
  // Goes through the view's own desk, where face-down cards still hold their positions; the desk
  // field lists the open ones only. The index written here lets PlaceDown restore the order.
  for (std::size_t i = 0; i < v.Desk.size(); ++i) {
    if (v.Desk[i].Num == 0)
      down.push_back(std::to_string(i) + ':' + std::to_string(v.Desk[i].Seat));
  }
  add("down", Joined(down.size(), [&down](std::size_t i) { return down[i]; }));
  for (std::string_view key : StateFields)
    add(key, *StateFieldText(seen, key));
  add("asked", std::to_string(v.Asked));
  add("choices",
      Joined(v.Choices.size(), [&v](std::size_t i) { return ChoiceText(v.Choices[i]); }));
  // Only a deal with lines said has them: the line of one without is as it always was.
  if (!v.Said.empty())
    add(SaidKey, *StateFieldText(seen, SaidKey));
  return text;
}

std::optional<SeatView> ReadViewText(std::string_view text, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<SeatView> {
    if (error)
      *error = std::move(why);
    return std::nullopt;
  };
  const std::vector<std::string_view> words = Split(text, ' ');
  if (words.front() != ViewTag)
    return fail("unknown tag '" + std::string(words.front()) + "', expected " +
                std::string(ViewTag));
  std::vector<std::string_view> keys = LineKeys();
  // A line has the tag plus 35 fields, 36 words; with said it has 37. The count alone decides that
  // said is expected, and the loop below then checks that the last word really has that key.
  if (words.size() == keys.size() + 2)
    keys.push_back(SaidKey);
  if (words.size() != keys.size() + 1)
    return fail("expected " + std::to_string(keys.size()) + " fields separated by single " +
                "spaces, found " + std::to_string(words.size() - 1));
  Reading r;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string_view word = words[i + 1];
    // Cuts at the first equals sign, so a value may contain others. Keys are compared by position,
    // so a missing, repeated or swapped field fails at the first place where the order breaks.
    const std::size_t eq = word.find('=');
    if (eq == std::string_view::npos || word.substr(0, eq) != keys[i])
      return fail("field " + std::to_string(i + 1) + " is '" + std::string(word) + "', expected " +
                  std::string(keys[i]) + "=...");
    if (Fault why = ReadField(keys[i], word.substr(eq + 1), r))
      return fail(*why);
  }
  CardList desk;
  if (Fault why = PlaceDown(r, desk))
    return fail(*why);
  // Moves the choices out of r, which is not used after this.
  SeatView view = ViewFromSeen(r.seen, r.seat, desk, r.sizes, r.asked, std::move(r.choices));
  if (Fault why = CheckView(view))
    return fail(*why);
  return view;
}

// Returns the first fault found. The seats are tested first because the later checks use them as
// indexes and in comparisons.
std::optional<std::string> CheckView(const SeatView& v) {
  if (!IsSeat(v.Seat) || !IsSeat(v.Asked))
    return "seat " + std::to_string(v.Seat) + " or the seat asked " + std::to_string(v.Asked) +
           " is not a seat";
  if (Fault why = CheckCardsSeen(v))
    return why;
  if (Fault why = CheckChoices(v))
    return why;
  // Asked, the seat sees all its decision needs: what it sees is a position the game can go on
  // from (taking a pass, the other seat's card lies face down, where the seen state has none).
  if (v.Asked == v.Seat && v.Waiting != Wait::TakeCards) {
    if (auto why = CheckState(StateSeenIn(v), Reach::Position))
      return "the position seen: " + *why;
  }
  return std::nullopt;
}

}  // namespace drevik
