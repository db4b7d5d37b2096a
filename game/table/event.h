#pragma once

#include <array>
#include <cstdint>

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
// and for those who keep a record. Each comes with the game as it stands right
// after it, which the screen lays the table out from.
struct Event {
  enum class Kind : std::uint8_t {
    GameStarted,       // a new game: cards off the table, scores zero; Flag: the settings open
    DealStarted,       // shuffled (Deck), dealt, the table laid out, Dealer advanced
    Text,              // Label says Words
    ButtonShown,       // Button shown (Flag) or hidden
    ThrowInAnswered,   // Offer was decided: Flag when thrown in; else the deal button hides
    ThrowInShown,      // a computer announces its throw-in (a modal window), showing a dealt hand
    TableCleared,      // a deal thrown in (Offer): every card leaves, the deal button shows
    BidMade,           // Seat bids Value, or passes with 0
    DeclarerFixed,     // Seat declares at Value; Flag: a golden deal, without an auction
    PrikupShown,       // the prikup face up on the desk
    Pause,             // Value milliseconds
    PrikupTaken,       // the prikup's Cards join declarer Seat's hand
    HandLaidOut,       // Seat's hand laid out again
    PassStarted,       // declarer Seat begins the pass; a computer gives Cards (human's, other's)
    CardPassed,        // the human passes card Num to Seat
    PassTakenBack,     // Cards given so far come back to the human
    PassFinished,      // Cards went to Seats[0], Seats[1], in the order they reached the desk
    PassedCardJoined,  // passed card Num joins Seat's hand
    PassClosed,        // the pass is over: its buttons and lines go
    ContractDeclared,  // Seat plays Value
    TrickStarted,      // the desk is cleared for trick TrickNo
    CardPlayed,        // Seat plays card Num; Value: the suit of the marriage it declares, or 0
    TrickTaken,        // Seat takes the trick worth Value points
    CardSwept,         // card Num leaves the desk towards winner Seat
    PointsShown,       // the three running points
    TrumpShown,        // the trump picture follows Trump and MarriageSeat
    DealScored,        // the score sheet (a modal window)
    GameWon,           // the club window for the finished game (a modal window)
    MessageShown       // Words in a message box (a modal window)
  };

  Kind What = Kind::Text;
  std::uint8_t Seat = 0;
  std::uint8_t Num = 0;
  bool Flag = false;
  std::int32_t Value = 0;
  TextId Label = TextId::Message;
  ButtonId Button = ButtonId::Next;
  Talk Words;
  ThrowInOffer Offer;
  std::uint8_t CardCount = 0;
  std::array<std::uint8_t, 3> Cards{};
  std::array<std::uint8_t, 2> Seats{};

  friend bool operator==(const Event&, const Event&) = default;
};

struct GameState;

// Receives the events of each step as they happen.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void Happened(const Event& event, const GameState& now) = 0;
};

}  // namespace drevik
