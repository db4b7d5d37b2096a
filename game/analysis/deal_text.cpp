/*
 * Writes a recorded deal as lines of text and reads such text back. ReadDealText looks for the
 * tag, then gives the lines up to the end line to ReadDealLine, which picks the reader for a
 * start, a deck or a decision; all of them fill one DealReading. The readers return a reason when
 * a line is bad and nothing when it is good, and the first reason ends the reading with its line
 * number put in front.
 */
#include "game/analysis/deal_text.h"

#include <array>
#include <charconv>
#include <vector>

#include "game/text/state_text.h"

namespace drevik {

namespace {

constexpr std::string_view Tag = "drevik-deal 1";
constexpr std::string_view Version = "drevik-deal";
constexpr std::string_view EndLine = "end";
// Indexed by rank less LowestRank, so rank 9 is at 0 and rank 14, the ace, at 5.
constexpr std::string_view RankNames[] = {"9", "10", "J", "Q", "K", "A"};
constexpr std::string_view SuitLetters = "SCDH";
constexpr int LowestRank = 9;
// In the order of DealAction::Kind, since writing indexes by the kind and reading turns the place
// found back into one: "contract" is at 3, as Kind::Contract is.
constexpr std::string_view ActionWords[] = {"bid", "throwin", "pass", "contract", "card"};
// A deal has fewer decisions than this; a text with more is not a deal.
constexpr std::size_t MaxActions = 200;

}  // namespace

std::string DealCardName(int num) {
  std::string name(RankNames[RankOfNum(num) - LowestRank]);
  name += SuitLetters[static_cast<std::size_t>(SuitOfNum(num) - 1)];
  return name;
}

namespace {

// Tries the name of each card number from 1 up, so that reading takes exactly the names
// DealCardName writes; a lower-case or padded name finds nothing.
std::optional<int> CardNum(std::string_view name) {
  for (int num = 1; num <= CardCount; ++num) {
    if (DealCardName(num) == name)
      return num;
  }
  return std::nullopt;
}

// Runs of spaces count as one, since an empty piece is dropped. The words are views into the
// line's text and last no longer than it does.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at)
      words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The whole text must be one number from low to high: "12x" stops from_chars before the end and is
// refused, as is an empty text or a number too big for an int.
std::optional<int> Number(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// The carriage return goes too, so that text with Windows line ends still matches the tag and the
// end line.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
    line.remove_prefix(1);
  return line;
}

std::optional<std::string> ReadDeck(std::string_view text, RecordedDeal& r) {
  std::size_t i = 0, at = 0;
  std::array<bool, CardCount + 1> seen{};
  // Runs once more when at equals the size, so that a comma after the last card leaves an empty
  // name, which is refused; without that comma at ends up one past the size and the loop stops.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(',', at), text.size());
    const std::optional<int> num = CardNum(text.substr(at, end - at));
    if (!num || i >= r.Deck.size() || seen[static_cast<std::size_t>(*num)])
      return "the deck is not the 24 cards, each once";
    seen[static_cast<std::size_t>(*num)] = true;
    r.Deck[i++] = static_cast<std::uint8_t>(*num);
    at = end + 1;
  }
  // No card came twice, so 24 read are all 24; fewer is a deck cut short.
  if (i != r.Deck.size())
    return "the deck is not the 24 cards, each once";
  return std::nullopt;
}

// w must hold at least one word, as ReadDealLine sees to. Just the form of the decision is checked
// here; whether the game allows it shows when the deal is played again.
std::optional<std::string> ReadAction(const std::vector<std::string_view>& w, RecordedDeal& r) {
  using Kind = DealAction::Kind;
  const auto kind = std::find(std::begin(ActionWords), std::end(ActionWords), w[0]);
  if (kind == std::end(ActionWords))
    return "unknown line '" + std::string(w[0]) + "'";
  DealAction a{.What = static_cast<Kind>(kind - std::begin(ActionWords))};
  // The count takes in the kind's own word: "pass 1 2 QS" has four, "card 1 AS" three.
  const std::size_t want = a.What == Kind::Pass ? 4 : 3;
  const std::string bad = "a damaged " + std::string(w[0]) + " line";
  if (w.size() != want)
    return bad;
  const std::optional<int> seat = Number(w[1], 0, SeatCount - 1);
  if (!seat)
    return bad;
  a.Seat = static_cast<std::uint8_t>(*seat);
  std::optional<int> value;
  switch (a.What) {
    case Kind::Bid:
    case Kind::Contract:
      value = Number(w[2], 0, 1000);
      break;
    case Kind::ThrowIn:
      value = Number(w[2], 0, 15);
      break;
    case Kind::Pass: {
      const std::optional<int> to = Number(w[2], 0, SeatCount - 1);
      if (!to)
        return bad;
      a.To = static_cast<std::uint8_t>(*to);
      value = CardNum(w[3]);
      break;
    }
    case Kind::Card:
      value = CardNum(w[2]);
      break;
  }
  if (!value)
    return bad;
  a.Value = *value;
  if (r.Actions.size() >= MaxActions)
    return "more decisions than a deal has";
  r.Actions.push_back(a);
  return std::nullopt;
}

std::optional<std::string> ReadStart(std::string_view text, RecordedDeal& r) {
  std::string why;
  std::optional<GameState> start = ReadStateText(text, &why);
  if (!start)
    return "the deal's start: " + why;
  if (start->Waiting != Wait::Deal)
    return "the deal's start does not wait for a deal";
  r.Start = std::move(*start);
  return std::nullopt;
}

// A deal read so far, with what it must hold before its end line.
struct DealReading {
  // The flags stand beside the deal because its start and deck have values from the outset, which
  // could not tell that their lines never came.
  RecordedDeal Deal;
  bool Started = false;
  bool Decked = false;
};

// One line between the tag and the end: the start, the deck or a decision.
std::optional<std::string> ReadDealLine(std::string_view line, DealReading& d) {
  // The space belongs to the prefix: a bare "start", its trailing space trimmed away, falls
  // through to ReadAction and is refused as an unknown line.
  if (line.starts_with("start ")) {
    if (std::optional<std::string> why = ReadStart(line.substr(6), d.Deal))
      return why;
    d.Started = true;
    return std::nullopt;
  }
  if (line.starts_with("deck ")) {
    if (std::optional<std::string> why = ReadDeck(line.substr(5), d.Deal))
      return why;
    d.Decked = true;
    return std::nullopt;
  }
  const std::vector<std::string_view> words = Words(line);
  if (words.empty())
    return "an empty line inside the deal";
  return ReadAction(words, d.Deal);
}

}  // namespace

std::string DealText(const RecordedDeal& r) {
  std::string out(Tag);
  out += "\nstart " + StateText(r.Start) + "\ndeck ";
  for (std::size_t i = 0; i < r.Deck.size(); ++i) {
    if (i)
      out += ',';
    out += DealCardName(r.Deck[i]);
  }
  out += '\n';
  for (const DealAction& a : r.Actions) {
    out += ActionWords[static_cast<std::size_t>(a.What)];
    out += ' ' + std::to_string(a.Seat) + ' ';
    switch (a.What) {
      case DealAction::Kind::Pass:
        out += std::to_string(a.To) + ' ' + DealCardName(a.Value);
        break;
      case DealAction::Kind::Card:
        out += DealCardName(a.Value);
        break;
      // A bid, a throw-in reason and a contract are plain numbers, which ReadAction reads back
      // with Number.
      default:
        out += std::to_string(a.Value);
        break;
    }
    out += '\n';
  }
  out += EndLine;
  out += '\n';
  return out;
}

std::optional<RecordedDeal> ReadDealText(std::string_view text, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<RecordedDeal> {
    if (error)
      *error = std::move(why);
    return std::nullopt;
  };
  DealReading d;
  bool inDeal = false;
  std::size_t lineNo = 0, at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = Trimmed(text.substr(at, end - at));
    at = end + 1;
    // Counted from the top of the text, skipped lines included, so that the reason names the line
    // as the sender sees it.
    ++lineNo;
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    if (!inDeal) {
      // The exact tag is tried first, as it begins with Version too; "drevik-deal 2" then fails
      // instead of being skipped like other lines before a deal.
      if (line == Tag)
        inDeal = true;
      else if (line.starts_with(Version))
        return fail(where + "a deal of a version this program does not know");
      continue;
    }
    if (line == EndLine) {
      if (!d.Started || !d.Decked)
        return fail(where + "the deal ends before its start and its deck");
      return std::move(d.Deal);
    }
    if (std::optional<std::string> why = ReadDealLine(line, d))
      return fail(where + *why);
  }
  return fail(inDeal ? "the deal's text is cut short: it has no end line"
                     : "no deal in the text (it begins with \"drevik-deal 1\")");
}

}  // namespace drevik
