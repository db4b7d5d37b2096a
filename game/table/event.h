#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "game/model/fixed_list.h"
#include "game/model/game_state.h"
#include "game/model/throw_in_offer.h"
#include "game/text/talk.h"

namespace drevik {

// The labels of the table the game writes.
enum class TextId : std::uint8_t {
  HumanTalk,    // the human's talk, bottom left of the table
  Message,      // first message line under the table
  Message2,     // second message line under the table
  LeftPoints,   // the left player's running points
  LeftTalk,     // the left player's talk
  RightPoints,  // the right player's running points
  HumanPoints,  // the human's running points
  RightTalk,    // the right player's talk
  Status        // the status line
};

// The buttons under the table.
enum class ButtonId : std::uint8_t {
  Deal,      // "Замесить"
  TakeBack,  // "Взад": take passed cards back
  Next       // "Дальше": go on (also "Берите" / "Берем" during the pass)
};

// What happened at the table, in the order it happened, for the screen to show
// and for those who keep a record: one small value per kind, its fields named for
// what they are. Each comes with the game as it stands right after it, which the
// screen lays the table out from. Cards are numbers 1..24.

// A new game: cards off the table, scores zero.
struct GameStarted {
  bool SettingsOpen = false;  // the settings window opens with it
  friend bool operator==(const GameStarted&, const GameStarted&) = default;
};

// Shuffled (the game's Deck), dealt, the table laid out, the dealer advanced.
struct DealStarted {
  friend bool operator==(const DealStarted&, const DealStarted&) = default;
};

// A label of the table says words (none clear it).
struct TextShown {
  TextId Label = TextId::Message;
  Talk Words;
  friend bool operator==(const TextShown&, const TextShown&) = default;
};

struct ButtonShown {
  ButtonId Button = ButtonId::Next;
  bool Shown = false;  // else hidden
  friend bool operator==(const ButtonShown&, const ButtonShown&) = default;
};

// A throw-in offer was decided; kept, the deal button hides.
struct ThrowInAnswered {
  ThrowInOffer Offer;
  bool Thrown = false;
  friend bool operator==(const ThrowInAnswered&, const ThrowInAnswered&) = default;
};

// A computer announces its throw-in (a modal window).
struct ThrowInShown {
  ThrowInOffer Offer;
  bool HandShown = false;  // a dealt hand thrown in is laid out face up
  friend bool operator==(const ThrowInShown&, const ThrowInShown&) = default;
};

// The deal was thrown in: every card leaves, the deal button shows.
struct TableCleared {
  ThrowInOffer Offer;
  friend bool operator==(const TableCleared&, const TableCleared&) = default;
};

struct BidMade {
  std::uint8_t Seat = 0;
  std::int32_t Bid = 0;  // 0: a pass
  friend bool operator==(const BidMade&, const BidMade&) = default;
};

// The auction's winner, or the declarer of a golden deal (without an auction).
struct DeclarerFixed {
  std::uint8_t Seat = 0;
  std::int32_t Bid = 0;
  bool Golden = false;
  friend bool operator==(const DeclarerFixed&, const DeclarerFixed&) = default;
};

// The prikup face up on the desk.
struct PrikupShown {
  friend bool operator==(const PrikupShown&, const PrikupShown&) = default;
};

struct Pause {
  std::int32_t Ms = 0;
  friend bool operator==(const Pause&, const Pause&) = default;
};

// The prikup's cards join the declarer's hand.
struct PrikupTaken {
  std::uint8_t Seat = 0;
  FixedList<std::uint8_t, PrikupSize> Cards;
  friend bool operator==(const PrikupTaken&, const PrikupTaken&) = default;
};

// A seat's hand laid out again.
struct HandLaidOut {
  std::uint8_t Seat = 0;
  friend bool operator==(const HandLaidOut&, const HandLaidOut&) = default;
};

// A card on its way from the declarer to another seat.
struct CardTo {
  std::uint8_t Card = 0;
  std::uint8_t Seat = 0;
  friend bool operator==(const CardTo&, const CardTo&) = default;
};

inline constexpr std::size_t PassSize = 2;

// The declarer begins the pass. A computer declarer gives its two cards at once,
// face up on the desk: the human's, then the other's.
struct PassStarted {
  std::uint8_t Declarer = 0;
  FixedList<CardTo, PassSize> Given;
  friend bool operator==(const PassStarted&, const PassStarted&) = default;
};

// The human declarer passes a card (to the desk before the seat it goes to).
struct CardPassed {
  CardTo Passed;
  friend bool operator==(const CardPassed&, const CardPassed&) = default;
};

// The cards given so far come back to the human declarer.
struct PassTakenBack {
  FixedList<std::uint8_t, PassSize> Cards;
  friend bool operator==(const PassTakenBack&, const PassTakenBack&) = default;
};

// Both passed cards go, in the order they reached the desk.
struct PassFinished {
  FixedList<CardTo, PassSize> Passed;
  friend bool operator==(const PassFinished&, const PassFinished&) = default;
};

// A passed card joins the hand of the seat it went to.
struct PassedCardJoined {
  CardTo Joined;
  friend bool operator==(const PassedCardJoined&, const PassedCardJoined&) = default;
};

// The pass is over: its buttons and lines go.
struct PassClosed {
  friend bool operator==(const PassClosed&, const PassClosed&) = default;
};

struct ContractDeclared {
  std::uint8_t Seat = 0;
  std::int32_t Contract = 0;
  friend bool operator==(const ContractDeclared&, const ContractDeclared&) = default;
};

// The desk is cleared for the next trick (the game's TrickNo).
struct TrickStarted {
  friend bool operator==(const TrickStarted&, const TrickStarted&) = default;
};

struct CardPlayed {
  std::uint8_t Seat = 0;
  std::uint8_t Card = 0;
  std::uint8_t MarriageSuit = 0;  // the suit of the marriage the card declares, or 0
  friend bool operator==(const CardPlayed&, const CardPlayed&) = default;
};

struct TrickTaken {
  std::uint8_t Seat = 0;
  std::int32_t Points = 0;
  friend bool operator==(const TrickTaken&, const TrickTaken&) = default;
};

// A card of the taken trick leaves the desk towards the seat that took it.
struct CardSwept {
  std::uint8_t Card = 0;
  std::uint8_t Winner = 0;
  friend bool operator==(const CardSwept&, const CardSwept&) = default;
};

// The three running points.
struct PointsShown {
  friend bool operator==(const PointsShown&, const PointsShown&) = default;
};

// The trump picture follows the game's Trump and MarriageSeat.
struct TrumpShown {
  friend bool operator==(const TrumpShown&, const TrumpShown&) = default;
};

// The score sheet (a modal window).
struct DealScored {
  friend bool operator==(const DealScored&, const DealScored&) = default;
};

// The club window for the finished game (a modal window).
struct GameWon {
  friend bool operator==(const GameWon&, const GameWon&) = default;
};

// Words in a message box (a modal window).
struct MessageShown {
  Talk Words;
  friend bool operator==(const MessageShown&, const MessageShown&) = default;
};

using Event =
    std::variant<GameStarted, DealStarted, TextShown, ButtonShown, ThrowInAnswered, ThrowInShown,
                 TableCleared, BidMade, DeclarerFixed, PrikupShown, Pause, PrikupTaken, HandLaidOut,
                 PassStarted, CardPassed, PassTakenBack, PassFinished, PassedCardJoined, PassClosed,
                 ContractDeclared, TrickStarted, CardPlayed, TrickTaken, CardSwept, PointsShown,
                 TrumpShown, DealScored, GameWon, MessageShown>;

// The kind of an event as a number, its place in Event (event.index()), for lists
// of kinds.
template <typename Kind>
inline constexpr std::size_t EventKind = [] {
  return []<typename... Kinds>(std::variant<Kinds...>*) {
    std::size_t at = 0;
    const bool found = ((std::is_same_v<Kind, Kinds> || (++at, false)) || ...);
    return found ? at : std::variant_npos;
  }(static_cast<Event*>(nullptr));
}();

// Receives the events of each step as they happen.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void Happened(const Event& event, const GameState& now) = 0;
};

}  // namespace drevik
