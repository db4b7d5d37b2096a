/*
 * Converts a GameState to one line of text and back. The table Fields pairs each key with a writer
 * and a reader, and Versions says how many of its leading entries a version tag covers. StateText
 * picks the version that suits the game and runs the writers in table order; ReadStateText finds
 * the tag, requires the same keys in the same order, runs the readers on a fresh state and then
 * has CheckState judge the whole. The readers check the form of their own value and some ranges,
 * but not how fields fit together. StateFieldText and ReadStateField use the same table for a
 * single key, so a change to an entry reaches them too.
 */
#include "game/text/state_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "game/model/question_answer.h"
#include "game/text/said_text.h"
#include "game/text/state_words.h"

namespace drevik {

namespace {

constexpr std::string_view VersionTag = "drevik6";
constexpr std::string_view Empty = "-";
// The value with every switch on: one bit per rule switch. The shift needs fewer switches than
// unsigned long has bits.
constexpr unsigned long MaxRulesValue = (1ul << RuleSwitches().size()) - 1;

// ---- Writing

std::string Joined(const std::vector<std::string>& parts, char separator) {
  // An empty list needs a visible mark, because Split would read an empty text as one empty item;
  // Items turns the mark back into no items.
  if (parts.empty())
    return std::string(Empty);
  std::string text;
  for (const std::string& part : parts) {
    // The separator goes in only once something has been written, so parts must not be empty: an
    // empty first part would leave no trace in the text.
    if (!text.empty())
      text += separator;
    text += part;
  }
  return text;
}

// With withSeat the seat's digit follows the suit letter directly, as in "10S2"; ReadSeatedCard
// relies on that letter to tell the rank's digits from the seat's.
std::string ListText(const CardList& list, bool withSeat) {
  std::vector<std::string> names;
  for (const Card& k : list)
    names.push_back(withSeat ? CardName(k) + std::to_string(k.Seat) : CardName(k));
  return Joined(names, ',');
}

template <typename Each>
std::string BySeat(Each each, char separator) {
  // Each seat gets a part, even an empty-looking one, since ReadBySeat counts the parts. The
  // separator must not occur inside a part: hands hold commas and so are split by '|', while
  // points can use ','.
  std::string text;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (seat != 0)
      text += separator;
    text += each(seat);
  }
  return text;
}

// A deck of zeros is one not yet shuffled and becomes "-". Otherwise a number outside 1 to
// CardCount is written as bare digits, so that a broken state can still be printed; ReadCard
// refuses such digits.
std::string DeckText(const GameState& g) {
  if (std::all_of(g.Deck.begin(), g.Deck.end(), [](std::uint8_t num) { return num == 0; }))
    return std::string(Empty);
  std::vector<std::string> names;
  for (std::uint8_t num : g.Deck)
    names.push_back(num >= 1 && num <= CardCount ? CardName(CardOfNum(num)) : std::to_string(num));
  return Joined(names, ',');
}

std::string VoidsText(const GameState& g, int seat) {
  std::string letters;
  // Suits count from 1 and index Voids directly, while SuitLetters counts from 0, hence the minus
  // one. A seat void in diamonds and hearts gives "DH".
  for (int suit = Spades; suit <= Hearts; ++suit) {
    if (g.Voids[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)])
      letters += SuitLetters[static_cast<std::size_t>(suit - 1)];
  }
  return letters.empty() ? std::string(Empty) : letters;
}

// The order must follow LogEntry::Kind: LogText uses the kind as an index here, and ReadLogEntry
// turns the index found back into the kind.
constexpr std::string_view LogKindNames[LogKinds] = {"bid",    "throwin",  "declarer", "prikup",
                                                     "passed", "contract", "marriage", "trick",
                                                     "result", "said"};

// Writes entries such as "trick:1:0:25:QS+KS+9S". Cards are joined by '+' because ',' already
// separates entries and ':' the parts of one.
std::string LogText(const DealLog& log) {
  std::vector<std::string> entries;
  for (const LogEntry& entry : log) {
    std::string text(LogKindNames[static_cast<std::size_t>(entry.What)]);
    text += ':' + std::to_string(entry.Seat) + ':' + std::to_string(entry.Detail) + ':' +
            std::to_string(entry.Value) + ':';
    std::string cards;
    // A zero marks an unused slot. Skipping it closes any gap, so on reading the cards fill the
    // slots from the first one on.
    for (std::uint8_t num : entry.Cards) {
      if (num == 0)
        continue;
      if (!cards.empty())
        cards += '+';
      cards += CardName(CardOfNum(num));
    }
    text += cards.empty() ? std::string(Empty) : cards;
    entries.push_back(text);
  }
  return Joined(entries, ',');
}

// A row's contract ends in '+' when it was made and '-' when it failed; an older sheet's
// rows say neither.
constexpr char MadeMark = '+', FailedMark = '-';

// The unknown result adds nothing, which is how ReadSheet tells it from the other two: it looks at
// the last character only.
std::string ResultMark(ContractResult result) {
  switch (result) {
    case ContractResult::Made:
      return {MadeMark};
    case ContractResult::Failed:
      return {FailedMark};
    case ContractResult::Unknown:
      break;
  }
  return {};
}

// A row reads like "120:0/-40:1/0:0@1:100+": three value:kind cells, then declarer 1 with a
// contract of 100 that was made.
std::string SheetText(const ScoreSheet& sheet) {
  std::vector<std::string> rows;
  for (const ScoreRow& row : sheet) {
    std::string text;
    for (const ScoreCell& cell : row.Cells) {
      if (!text.empty())
        text += '/';
      text += std::to_string(cell.Value) + ':' + std::to_string(cell.Kind);
    }
    // Without a declarer the whole tail from '@' on is left out, the contract and its result
    // included.
    if (row.Declarer != ScoreRow::NoDeclarer)
      text += '@' + std::to_string(row.Declarer) + ':' + std::to_string(row.Contract) +
              ResultMark(row.Result);
    rows.push_back(text);
  }
  return Joined(rows, ',');
}

// ---- Reading: each returns an error message, empty when the text was read.

using Error = std::string;

// Returns at least one part, and keeps empty ones: "a,,b" gives three. Callers that count parts
// thereby refuse doubled separators, and ReadStateText may take the first word without a check.
// The parts are views into text and live only as long as it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos)
      return parts;
    text.remove_prefix(at + 1);
  }
}

// The list's items, none for "-".
std::vector<std::string_view> Items(std::string_view text, char separator) {
  if (text == Empty)
    return {};
  return Split(text, separator);
}

// The whole text must be one number that fits Int, so the type of the target sets the range: 256
// is refused for a std::uint8_t. Spaces, a leading '+' and trailing characters are refused as
// well. On failure value may already have been changed, as the digits before a stray character are
// stored first.
template <typename Int>
Error ReadInt(std::string_view text, Int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, why] = std::from_chars(text.data(), end, value);
  if (text.empty() || why != std::errc() || stop != end)
    return "'" + std::string(text) + "' is not a number in range";
  return {};
}

Error ReadSuit(char letter, int& suit) {
  const std::size_t at = SuitLetters.find(letter);
  if (at == std::string_view::npos)
    return std::string("'").append(1, letter).append("' is not a suit");
  suit = static_cast<int>(at) + 1;
  return {};
}

// The last character is the suit and what precedes it the rank, which may have two characters, as
// in "10S".
Error ReadCard(std::string_view name, Card& card) {
  const std::string bad = "unknown card '" + std::string(name) + "'";
  // Also keeps name.back() below from being called on an empty name.
  if (name.size() < 2)
    return bad;
  int suit = 0;
  if (!ReadSuit(name.back(), suit).empty())
    return bad;
  const auto rank =
      std::find(std::begin(RankNames), std::end(RankNames), name.substr(0, name.size() - 1));
  if (rank == std::end(RankNames))
    return bad;
  // Card numbers run through the four suits of a rank before the next rank, starting from 1: the
  // third rank name, at index 2, with suit 1 gives 2 * 4 + 1 = 9, and the sixth with suit 4 gives
  // 24.
  card = CardOfNum(static_cast<int>(rank - std::begin(RankNames)) * 4 + suit);
  return {};
}

// A card name followed by the seat that played it: "10S2".
Error ReadSeatedCard(std::string_view text, Card& card) {
  // Searching from the end finds the suit letter even when the rank has digits: in "10S2" it is at
  // index 2, so the card is "10S" and the seat "2". The seat's range is not checked here.
  const std::size_t suitAt = text.find_last_not_of("0123456789");
  if (suitAt == std::string_view::npos || suitAt + 1 == text.size())
    return "card '" + std::string(text) + "' lacks the seat that played it";
  if (Error e = ReadCard(text.substr(0, suitAt + 1), card); !e.empty())
    return e;
  return ReadInt(text.substr(suitAt + 1), card.Seat);
}

Error ReadList(std::string_view text, CardList& list, bool withSeat) {
  list.clear();
  const std::vector<std::string_view> items = Items(text, ',');
  // Checked before anything is added, since the list has a fixed number of places and a text can
  // name more cards than that.
  if (items.size() > list.capacity())
    return "more than " + std::to_string(list.capacity()) + " cards in a list";
  for (std::string_view item : items) {
    Card card;
    if (Error e = withSeat ? ReadSeatedCard(item, card) : ReadCard(item, card); !e.empty())
      return e;
    list.push_back(card);
  }
  return {};
}

// Calls each(part, seat) for the seats in turn and stops at the first error; what the earlier
// seats read stays in place.
template <typename Each>
Error ReadBySeat(std::string_view text, char separator, Each each) {
  const std::vector<std::string_view> parts = Split(text, separator);
  if (parts.size() != SeatCount)
    return "needs " + std::to_string(SeatCount) + " seats";
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (Error e = each(parts[static_cast<std::size_t>(seat)], seat); !e.empty())
      return e;
  }
  return {};
}

Error ReadDeck(std::string_view text, GameState& g) {
  // Zeros are what "-" stands for, so the early return below leaves the deck as DeckText expects
  // an unshuffled one.
  g.Deck = {};
  const std::vector<std::string_view> names = Items(text, ',');
  if (names.empty())
    return {};
  // A deck is whole or absent; a part of one is refused.
  if (names.size() != CardCount)
    return "needs all " + std::to_string(CardCount) + " cards or '-'";
  for (std::size_t i = 0; i < names.size(); ++i) {
    Card card;
    if (Error e = ReadCard(names[i], card); !e.empty())
      return e;
    g.Deck[i] = card.Num;
  }
  return {};
}

Error ReadVoids(std::string_view text, GameState& g, int seat) {
  auto& voids = g.Voids[static_cast<std::size_t>(seat)];
  // Cleared first because the letters only ever set flags. Their order does not matter, and a
  // letter given twice has the same effect as once.
  voids = {};
  if (text == Empty)
    return {};
  for (char letter : text) {
    int suit = 0;
    if (Error e = ReadSuit(letter, suit); !e.empty())
      return e;
    voids[static_cast<std::size_t>(suit)] = true;
  }
  return {};
}

// The parts are separated by '/', because ',' already separates the seats:
// "120/0/0,-40/1/0,0/0/0".
Error ReadStanding(std::string_view text, Standing& s) {
  const std::vector<std::string_view> parts = Split(text, '/');
  if (parts.size() != 3)
    return "'" + std::string(text) + "' is not score/bolts/barrels";
  if (Error e = ReadInt(parts[0], s.Score); !e.empty())
    return e;
  if (Error e = ReadInt(parts[1], s.Bolts); !e.empty())
    return e;
  return ReadInt(parts[2], s.Barrels);
}

// Two numbers joined by ':', as shape names them; what names the text in the message.
template <typename First, typename Second>
Error ReadPair(std::string_view text, std::string_view what, std::string_view shape, First& first,
               Second& second) {
  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() != 2)
    return std::string(what) + " '" + std::string(text) + "' is not " + std::string(shape);
  if (Error e = ReadInt(parts[0], first); !e.empty())
    return e;
  return ReadInt(parts[1], second);
}

Error ReadSheet(std::string_view text, ScoreSheet& sheet) {
  sheet.clear();
  for (std::string_view rowText : Items(text, ',')) {
    // An older sheet's rows do not say who declared.
    std::string_view contract;
    // The tail is cut off before the cells are split, or it would count as part of the last cell.
    // When there is no '@', contract stays empty and the row keeps the default declarer and
    // result.
    if (const std::size_t at = rowText.find('@'); at != std::string_view::npos) {
      contract = rowText.substr(at + 1);
      rowText = rowText.substr(0, at);
    }
    const std::vector<std::string_view> cells = Split(rowText, '/');
    if (cells.size() != std::size(ScoreRow{}.Cells))
      return "row '" + std::string(rowText) + "' needs three cells";
    ScoreRow& row = sheet.emplace_back();
    // The mark has to go before ReadPair, which wants a plain number after the ':'. A '-' at the
    // very end cannot be a sign, as a number ends in a digit: "1:100-" is contract 100, failed.
    if (!contract.empty() && (contract.back() == MadeMark || contract.back() == FailedMark)) {
      row.Result = contract.back() == MadeMark ? ContractResult::Made : ContractResult::Failed;
      contract.remove_suffix(1);
    }
    if (!contract.empty()) {
      if (Error e = ReadPair(contract, "contract", "declarer:contract", row.Declarer, row.Contract);
          !e.empty())
        return e;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (Error e = ReadPair(cells[i], "cell", "value:kind", row.Cells[i].Value, row.Cells[i].Kind);
          !e.empty())
        return e;
    }
  }
  return {};
}

// Zero stands for no trump, and the suits are numbered from 1 as ReadSuit gives them.
Error ReadTrump(std::string_view text, std::uint8_t& trump) {
  if (text == Empty) {
    trump = 0;
    return {};
  }
  int suit = 0;
  if (text.size() != 1)
    return "'" + std::string(text) + "' is not a suit";
  if (Error e = ReadSuit(text[0], suit); !e.empty())
    return e;
  trump = static_cast<std::uint8_t>(suit);
  return {};
}

Error ReadLastTrick(std::string_view text, GameState& g) {
  // The '@' is required even when no trick has been taken yet: the list is then "-", as in "-@0".
  const std::size_t at = text.rfind('@');
  if (at == std::string_view::npos)
    return "needs '@' and the seat that took the trick";
  if (Error e = ReadList(text.substr(0, at), g.LastTrick, true); !e.empty())
    return e;
  return ReadInt(text.substr(at + 1), g.LastTrickWinner);
}

Error ReadRules(std::string_view text, RuleSwitches& rules) {
  unsigned long value = 0;
  if (Error e = ReadInt(text, value); !e.empty())
    return e;
  // Refused before the conversion, so that a bit beyond the last switch is reported as an error
  // and does not reach RuleSwitches.
  if (value > MaxRulesValue)
    return "rules " + std::to_string(value) + " do not fit 16 bits";
  rules = RuleSwitches(value);
  return {};
}

Error ReadFlag(std::string_view text, bool& flag) {
  if (text != "0" && text != "1")
    return "'" + std::string(text) + "' is not 0 or 1";
  flag = text == "1";
  return {};
}

// The players by name, in the order of PlayerKind. The classic players are
// written "rules", the word every saved game has always held for them.
constexpr std::string_view KindNames[] = {"rules", "strong", "master", "novice"};

// An enumeration's value by its name among names, listed in the enumeration's order.
template <typename Enum, std::size_t Count>
Error ReadNamed(std::string_view text, const std::string_view (&names)[Count],
                std::string_view what, Enum& value) {
  // The position in names becomes the enumeration's value, so reordering names changes the meaning
  // of saved lines without any error. WaitNames is read this way too, not only the players.
  for (std::size_t i = 0; i < Count; ++i) {
    if (names[i] == text) {
      value = static_cast<Enum>(i);
      return {};
    }
  }
  return "unknown " + std::string(what) + " '" + std::string(text) + "'";
}

Error ReadOffer(std::string_view text, ThrowInOffer& offer) {
  int code = 0;
  if (Error e = ReadInt(text, code); !e.empty())
    return e;
  // A code is the reason times SeatCount plus the seat. With three seats, 5 is reason 5 / 3 = 1
  // and seat 5 % 3 = 2; the bound keeps the cast to ThrowInReason within the known reasons.
  if (code < 0 || code >= ThrowInReasons * SeatCount)
    return "throw-in offer " + std::string(text) + " out of range";
  offer = {static_cast<ThrowInReason>(code / SeatCount),
           static_cast<std::uint8_t>(code % SeatCount)};
  return {};
}

Error ReadAuction(std::string_view text, GameState& g) {
  const std::vector<std::string_view> parts = Split(text, '/');
  if (parts.size() != 3)
    return "'" + std::string(text) + "' is not seat/turn/seats in";
  if (Error e = ReadInt(parts[0], g.AuctionSeat); !e.empty())
    return e;
  if (Error e = ReadInt(parts[1], g.AuctionTurn); !e.empty())
    return e;
  return ReadInt(parts[2], g.InAuction);
}

// Zero means that no card is held back, and is written as "-".
Error ReadLed(std::string_view text, std::uint8_t& led) {
  if (text == Empty) {
    led = 0;
    return {};
  }
  Card k;
  if (Error e = ReadCard(text, k); !e.empty())
    return e;
  led = k.Num;
  return {};
}

// Undoes one entry of LogText. For "trick:1:0:25:QS+KS+9S" the name is found at index 7, which
// becomes the kind, followed by seat 1, detail 0, value 25 and three cards.
Error ReadLogEntry(std::string_view text, LogEntry& entry) {
  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() != 5)
    return "'" + std::string(text) + "' is not kind:seat:detail:value:cards";
  const auto kind = std::find(std::begin(LogKindNames), std::end(LogKindNames), parts[0]);
  if (kind == std::end(LogKindNames))
    return "unknown log entry '" + std::string(parts[0]) + "'";
  entry.What = static_cast<LogEntry::Kind>(kind - std::begin(LogKindNames));
  if (Error e = ReadInt(parts[1], entry.Seat); !e.empty())
    return e;
  // The seat is checked here against the number of seats; Detail and Value are bounded only by
  // their types.
  if (entry.Seat >= SeatCount)
    return "log entry '" + std::string(text) + "' names seat " + std::to_string(entry.Seat);
  if (Error e = ReadInt(parts[2], entry.Detail); !e.empty())
    return e;
  if (Error e = ReadInt(parts[3], entry.Value); !e.empty())
    return e;
  const std::vector<std::string_view> cards = Items(parts[4], '+');
  // Must come before the loop, which writes Cards by index. With fewer cards the remaining slots
  // keep the values of a fresh LogEntry.
  if (cards.size() > entry.Cards.size())
    return "log entry '" + std::string(text) + "' holds more than three cards";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card card;
    if (Error e = ReadCard(cards[i], card); !e.empty())
      return e;
    entry.Cards[i] = card.Num;
  }
  return {};
}

Error ReadLog(std::string_view text, DealLog& log) {
  log.clear();
  const std::vector<std::string_view> entries = Items(text, ',');
  // The log has a fixed number of places as well, so the count is checked before the first entry
  // is added.
  if (entries.size() > log.capacity())
    return "more than " + std::to_string(log.capacity()) + " log entries";
  for (std::string_view item : entries) {
    LogEntry entry;
    if (Error e = ReadLogEntry(item, entry); !e.empty())
      return e;
    log.push_back(entry);
  }
  return {};
}

Error ReadChance(std::string_view text, Random& chance) {
  std::uint64_t state = 0;
  // Base 16 takes digits of either case but no "0x" prefix: the number would end at the 'x', and
  // the text is refused because not all of it was read.
  const auto [stop, why] = std::from_chars(text.data(), text.data() + text.size(), state, 16);
  if (text.empty() || why != std::errc() || stop != text.data() + text.size())
    return "'" + std::string(text) + "' is not a hexadecimal number in range";
  chance = Random::FromState(state);
  return {};
}

std::string HexText(std::uint64_t value) {
  // A 64-bit value has at most 16 hexadecimal digits, so the conversion cannot run out of room. No
  // terminating zero is written; the length comes from end.
  char digits[17];
  const auto [end, why] = std::to_chars(digits, digits + sizeof digits, value, 16);
  return std::string(digits, end);
}

// ---- The fields, in the order written.

struct Field {
  // The name before '='. It must be unique, since the single-field functions stop at the first
  // match.
  std::string_view key;
  // A plain function pointer, so the table's lambdas must not capture. The text returned must hold
  // no space, because ReadStateText splits the line at spaces.
  std::string (*write)(const GameState&);
  // Gets only what follows the '=' and stores it in the state; it may have changed the state in
  // part when it returns an error.
  Error (*read)(std::string_view, GameState&);
};

// The order here is the order of the line, and an older version is a leading stretch of it. New
// fields therefore go at the end: inserting, moving or removing one would make lines already saved
// unreadable.
const Field Fields[] = {
    {"hands",
     [](const GameState& g) {
       return BySeat([&g](int seat) { return ListText(g.Hand(seat), false); }, '|');
     },
     [](std::string_view v, GameState& g) {
       return ReadBySeat(v, '|', [&g](std::string_view part, int seat) {
         return ReadList(part, g.Hand(seat), false);
       });
     }},
    {"prikup", [](const GameState& g) { return ListText(g.Prikup, false); },
     [](std::string_view v, GameState& g) { return ReadList(v, g.Prikup, false); }},
    {"played", [](const GameState& g) { return ListText(g.Played, true); },
     [](std::string_view v, GameState& g) { return ReadList(v, g.Played, true); }},
    {"desk", [](const GameState& g) { return ListText(g.DeskCards, true); },
     [](std::string_view v, GameState& g) { return ReadList(v, g.DeskCards, true); }},
    {"last",
     [](const GameState& g) {
       return ListText(g.LastTrick, true) + '@' + std::to_string(g.LastTrickWinner);
     },
     ReadLastTrick},
    {"deck", DeckText, ReadDeck},
    {"dealer", [](const GameState& g) { return std::to_string(g.Dealer); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.Dealer); }},
    {"declarer", [](const GameState& g) { return std::to_string(g.Declarer); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.Declarer); }},
    {"bid", [](const GameState& g) { return std::to_string(g.Bid); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.Bid); }},
    {"trump",
     [](const GameState& g) {
       // A number that is no suit is written as digits rather than hidden, so a broken state shows
       // it; ReadTrump refuses it.
       return g.Trump >= Spades && g.Trump <= Hearts
                  ? std::string(1, SuitLetters[static_cast<std::size_t>(g.Trump - 1)])
              : g.Trump == 0 ? std::string(Empty)
                             : std::to_string(g.Trump);
     },
     [](std::string_view v, GameState& g) { return ReadTrump(v, g.Trump); }},
    {"marriage", [](const GameState& g) { return std::to_string(g.MarriageSeat); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.MarriageSeat); }},
    {"turn", [](const GameState& g) { return std::to_string(g.Turn); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.Turn); }},
    {"trick", [](const GameState& g) { return std::to_string(g.TrickNo); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.TrickNo); }},
    {"passed", [](const GameState& g) { return std::to_string(g.PassCount); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.PassCount); }},
    {"golden", [](const GameState& g) { return std::to_string(g.GoldenRound); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.GoldenRound); }},
    {"points",
     [](const GameState& g) {
       return BySeat([&g](int seat) { return std::to_string(g.Points(seat)); }, ',');
     },
     [](std::string_view v, GameState& g) {
       return ReadBySeat(
           v, ',', [&g](std::string_view part, int seat) { return ReadInt(part, g.Points(seat)); });
     }},
    {"voids",
     [](const GameState& g) { return BySeat([&g](int seat) { return VoidsText(g, seat); }, '|'); },
     [](std::string_view v, GameState& g) {
       return ReadBySeat(
           v, '|', [&g](std::string_view part, int seat) { return ReadVoids(part, g, seat); });
     }},
    {"scores",
     [](const GameState& g) {
       return BySeat(
           [&g](int seat) {
             const Standing& s = g.Score(seat);
             return std::to_string(s.Score) + '/' + std::to_string(s.Bolts) + '/' +
                    std::to_string(s.Barrels);
           },
           ',');
     },
     [](std::string_view v, GameState& g) {
       return ReadBySeat(v, ',', [&g](std::string_view part, int seat) {
         return ReadStanding(part, g.Score(seat));
       });
     }},
    {"sheet", [](const GameState& g) { return SheetText(g.Sheet); },
     [](std::string_view v, GameState& g) { return ReadSheet(v, g.Sheet); }},
    {"rules", [](const GameState& g) { return std::to_string(RulesToInt(g.Rules)); },
     [](std::string_view v, GameState& g) { return ReadRules(v, g.Rules); }},
    {"over", [](const GameState& g) { return std::string(g.GameOver ? "1" : "0"); },
     [](std::string_view v, GameState& g) { return ReadFlag(v, g.GameOver); }},
    {"wait", [](const GameState& g) { return std::string(WaitName(g.Waiting)); },
     [](std::string_view v, GameState& g) { return ReadNamed(v, WaitNames, "wait", g.Waiting); }},
    {"offer", [](const GameState& g) { return std::to_string(g.Offer.Code()); },
     [](std::string_view v, GameState& g) { return ReadOffer(v, g.Offer); }},
    {"auction",
     [](const GameState& g) {
       return std::to_string(g.AuctionSeat) + '/' + std::to_string(g.AuctionTurn) + '/' +
              std::to_string(g.InAuction);
     },
     ReadAuction},
    {"led",
     [](const GameState& g) {
       // No card and a number out of range both come out as "-", since CardOfNum is called only
       // for real card numbers.
       return g.LedCard >= 1 && g.LedCard <= CardCount ? CardName(CardOfNum(g.LedCard))
                                                       : std::string(Empty);
     },
     [](std::string_view v, GameState& g) { return ReadLed(v, g.LedCard); }},
    {"chance", [](const GameState& g) { return HexText(g.Chance.State()); },
     [](std::string_view v, GameState& g) { return ReadChance(v, g.Chance); }},
    // Each version's new fields follow the older versions', which are the first ones of it.
    {"log", [](const GameState& g) { return LogText(g.Log); },
     [](std::string_view v, GameState& g) { return ReadLog(v, g.Log); }},
    {"players",
     [](const GameState& g) {
       return BySeat(
           [&g](int seat) {
             // KindNames is indexed by the PlayerKind, the counterpart of the lookup in ReadNamed
             // below.
             return std::string(KindNames[static_cast<std::size_t>(g.Players.Kinds[seat])]);
           },
           ',');
     },
     [](std::string_view v, GameState& g) {
       return ReadBySeat(v, ',', [&g](std::string_view part, int seat) {
         return ReadNamed(part, KindNames, "player",
                          g.Players.Kinds[static_cast<std::size_t>(seat)]);
       });
     }},
    {"shown", [](const GameState& g) { return ListText(g.Memory.ShownPrikup, false); },
     [](std::string_view v, GameState& g) { return ReadList(v, g.Memory.ShownPrikup, false); }},
    {"given", [](const GameState& g) { return ListText(g.Memory.Passed, true); },
     [](std::string_view v, GameState& g) { return ReadList(v, g.Memory.Passed, true); }},
    {"married",
     [](const GameState& g) {
       return BySeat(
           [&g](int seat) {
             // Written as a plain number holding a bit per suit: a marriage in hearts, suit 4, is
             // 1 << 4 = 16.
             return std::to_string(g.Memory.Marriages[static_cast<std::size_t>(seat)]);
           },
           ',');
     },
     [](std::string_view v, GameState& g) {
       return ReadBySeat(v, ',', [&g](std::string_view part, int seat) {
         return ReadInt(part, g.Memory.Marriages[static_cast<std::size_t>(seat)]);
       });
     }},
    {"people", [](const GameState& g) { return std::to_string(g.Players.People); },
     [](std::string_view v, GameState& g) { return ReadInt(v, g.Players.People); }},
    {"said", [](const GameState& g) { return SaidText(g.Said); },
     [](std::string_view v, GameState& g) { return ReadSaid(v, g.Said); }},
};

// The older versions still read, and how many of the fields they have. A game saved before the
// deal's log goes on with an empty log; one saved before the players and what the table saw of
// the deal goes on with the classic players until the next deal; one saved before the people
// has its person in seat 0.
constexpr struct {
  std::string_view tag;
  // How many entries of Fields, counted from the first, a line with this tag holds. The older
  // counts are taken from the end of the table: of 33 fields drevik4 has 31 and stops after
  // married, drevik3 has 27 and stops after log. A field added at the end needs one more
  // subtracted in each older row.
  std::size_t fields;
} Versions[] = {
    {VersionTag, std::size(Fields)},    {"drevik5", std::size(Fields) - 1},
    {"drevik4", std::size(Fields) - 2}, {"drevik3", std::size(Fields) - 6},
    {"drevik2", std::size(Fields) - 7},
};

// The oldest version that holds the game: a deal without a line said writes drevik5, and
// a table with its one person in seat 0 drevik4, as before there were other seatings.
std::size_t OldestVersionFor(const GameState& game) {
  // The results are indexes into Versions, so its first three rows must keep their places. Said
  // lines are tested first because only the newest version holds them; it also holds people,
  // whatever the seating.
  if (!game.Said.empty())
    return 0;
  return game.Players.People == PersonAtSeat0 ? 2 : 1;
}

}  // namespace

std::string StateText(const GameState& game) {
  // The fields this version leaves out hold what a reader assumes in their absence, so nothing is
  // lost by the shorter line.
  const auto& version = Versions[OldestVersionFor(game)];
  std::string text(version.tag);
  for (std::size_t i = 0; i < version.fields; ++i) {
    const Field& field = Fields[i];
    text += ' ';
    text += field.key;
    text += '=';
    text += field.write(game);
  }
  return text;
}

// The state is built in a local and returned only when everything passed, so a caller never gets
// one that is half read. On success *error is left as it was.
std::optional<GameState> ReadStateText(std::string_view text, std::string* error, Reach reach) {
  const auto fail = [error](std::string why) -> std::optional<GameState> {
    if (error)
      *error = std::move(why);
    return std::nullopt;
  };
  const std::vector<std::string_view> words = Split(text, ' ');
  const auto version = std::find_if(std::begin(Versions), std::end(Versions),
                                    [&words](const auto& v) { return v.tag == words.front(); });
  if (version == std::end(Versions))
    return fail("unknown version tag '" + std::string(words.front()) + "', expected " +
                std::string(VersionTag));
  const std::size_t fieldCount = version->fields;
  // One word more than the fields, for the tag. As Split keeps empty words, a doubled or trailing
  // space also changes the count and is refused here.
  if (words.size() != fieldCount + 1)
    return fail("expected " + std::to_string(fieldCount) + " fields separated by single " +
                "spaces, found " + std::to_string(words.size() - 1));
  // Fields that an older version lacks keep the values of a fresh GameState.
  GameState game;
  for (std::size_t i = 0; i < fieldCount; ++i) {
    const Field& field = Fields[i];
    const std::string_view word = words[i + 1];
    // Only the first '=' separates key and value, so a value may contain another one.
    const std::size_t eq = word.find('=');
    if (eq == std::string_view::npos || word.substr(0, eq) != field.key)
      return fail("field " + std::to_string(i + 1) + " is '" + std::string(word) + "', expected " +
                  std::string(field.key) + "=...");
    if (Error e = field.read(word.substr(eq + 1), game); !e.empty())
      return fail(std::string(field.key) + ": " + e);
  }
  // Comes last because it compares fields with one another, such as a card lying in two places,
  // which no single reader can see.
  if (auto why = CheckState(game, reach))
    return fail(*why);
  return game;
}

// Looks through the whole table whatever version the game would be written in, so people and said
// are available even when StateText would leave them out.
std::optional<std::string> StateFieldText(const GameState& game, std::string_view key) {
  for (const Field& field : Fields) {
    if (field.key == key)
      return field.write(game);
  }
  return std::nullopt;
}

std::optional<std::string> ReadStateField(std::string_view key, std::string_view value,
                                          GameState& game) {
  for (const Field& field : Fields) {
    if (field.key != key)
      continue;
    // Works directly on the caller's game: a value that fails halfway leaves the parts already
    // read. With hands, a bad card for seat 1 is found after seat 0's hand has been replaced.
    Error e = field.read(value, game);
    // Here nullopt means success, unlike in StateFieldText, where it means that the key is
    // unknown.
    return e.empty() ? std::nullopt : std::optional(std::string(key) + ": " + e);
  }
  return "unknown field " + std::string(key);
}

}  // namespace drevik
