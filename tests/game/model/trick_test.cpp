/*
 * Checks the rules of one trick: which card wins it, which cards may be played to it, and when
 * leading a queen or king declares a marriage. TrickCompare ranks three cards, and TrickWinner
 * applies that to the desk and credits the points to a seat. SuitToPlay and IsLegalCard express
 * the same duty to follow, as a suit and as a verdict on one card. Trump 0 means that no trump has
 * been set yet.
 */
#include "game/model/trick.h"

#include <gtest/gtest.h>

#include "tests/card_text.h"

namespace drevik {
namespace {

using test::CardNamed;
using test::Cards;

// A card of the suit led counts its points, a trump counts its points plus 20, and anything else
// counts 0. The highest value wins and a tie stays with the earlier card, so a lead worth 0 still
// beats two discards.
TEST(TrickCompare, Examples) {
  struct Case {
    const char *first, *second, *third;
    int trump, winner;
  } cases[] = {
      {"9S", "9C", "9H", 0, 0},          // all worth 0: the lead keeps it
      {"AC", "9H", "KC", Hearts, 1},     // values 11, 20, 4
      {"KD", "10D", "AS", Diamonds, 1},  // values 24, 30, 0
      {"10S", "AS", "KS", 0, 1},         // higher in suit
      {"9S", "AH", "AC", 0, 0},          // off-suit aces never win
      {"KH", "9S", "10S", Spades, 2},    // higher trump over trump
      {"AS", "9C", "9D", Hearts, 0},     // no trump played
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        TrickCompare(CardNamed(c.first, 0), CardNamed(c.second, 1), CardNamed(c.third, 2), c.trump),
        c.winner)
        << c.first << " " << c.second << " " << c.third;
  }
}

// The desk is in order of play, and its seats differ from the positions here: the second card
// wins, but the answer is its seat, 0. The credit is 11 + 0 + 4 = 15.
TEST(TrickWinner, CreditsTheTrickToTheWinningSeat) {
  GameState game;
  game.Trump = Hearts;
  game.DeskCards = {CardNamed("AC", 2), CardNamed("9H", 0), CardNamed("KC", 1)};
  EXPECT_EQ(TrickWinner(game), 0);
  EXPECT_EQ(game.Points(Human), 15);
  EXPECT_EQ(game.Points(LeftSeat), 0);
  EXPECT_EQ(game.Points(RightSeat), 0);
}

// Two cards give no winner, and the points must stay untouched.
TEST(TrickWinner, IncompleteTrickCreditsNothing) {
  GameState game;
  game.DeskCards = {CardNamed("AC", 2), CardNamed("10C", 0)};
  EXPECT_EQ(TrickWinner(game), std::nullopt);
  EXPECT_EQ(game.Points(Human) + game.Points(LeftSeat) + game.Points(RightSeat), 0);
}

// The duty to trump does not depend on being able to win: with 10S and AH on the desk, a hand void
// in spades must still give up its 9H.
TEST(LegalCard, FollowSuitThenTrumpThenAnything) {
  struct Case {
    const char* hand;
    const char* card;
    const char* desk;
    int trump;
    bool legal;
  } cases[] = {
      {"AS 9H KC", "KC", "", Hearts, true},      // leading: anything
      {"AS 9H KC", "9H", "10S", Hearts, false},  // must follow spades
      {"AS 9H KC", "AS", "10S", Hearts, true},
      {"9H KH KC", "9H", "10S AH", Hearts, true},  // void: a lower trump is still required
      {"9H KH KC", "KC", "10S", Hearts, false},
      {"9D KC", "KC", "10S", Hearts, true},  // void, no trump in hand
      {"9H KC", "KC", "10S", 0, true},       // void, no trump yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLegalCard(Cards(c.hand), CardNamed(c.card), Cards(c.desk), c.trump), c.legal)
        << c.hand << " / " << c.card << " on " << c.desk;
  }
}

// 0 means that any card may be played, whether the hand leads or holds neither the suit led nor a
// trump.
TEST(LegalCard, SuitToPlayIsTheLeadsThenTheTrumpWhenHeld) {
  const struct {
    const char* hand;
    const char* desk;
    int trump;
    int suit;
  } cases[] = {
      {"AS 9H KC", "", Hearts, 0},  // leading
      {"AS 9H KC", "10S", Hearts, Spades},
      {"9H KH KC", "10S AH", Hearts, Hearts},
      {"9D KC", "10S", Hearts, 0},  // neither the lead's suit nor a trump
      {"9H KC", "10S", 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SuitToPlay(Cards(c.hand), Cards(c.desk), c.trump), c.suit)
        << c.hand << " / " << c.desk;
}

// The hand still includes the card being led, so this must be asked before that card is removed;
// afterwards the pair would look broken. With the rule bit set, the lead to trick 1 declares
// nothing.
TEST(Marriage, DeclaredOnlyByLeadingHalfOfAHeldPair) {
  const RuleSwitches on = IntToRules(1 << RuleNoFirstMarriage);
  const RuleSwitches off;
  struct Case {
    const char* hand;
    const char* card;
    const char* desk;
    int trickNo;
    RuleSwitches rules;
    bool declares;
  } cases[] = {
      {"KH QH 9S", "KH", "", 2, on, true},
      {"KH QH 9S", "QH", "", 2, on, true},
      {"KH QH 9S", "KH", "9H", 2, on, false},  // following never declares
      {"QH 9S", "QH", "", 2, on, false},       // the king is gone
      {"KH QH 9S", "KH", "", 1, on, false},    // first lead under the rule
      {"KH QH 9S", "KH", "", 1, off, true},
      {"KH QH AH", "AH", "", 3, on, false},  // not a queen or king
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeclaresMarriage(Cards(c.hand), CardNamed(c.card), Cards(c.desk), c.trickNo, c.rules),
              c.declares)
        << c.hand << " / " << c.card << " trick " << c.trickNo;
  }
}

// The points are credited at once, 100 for hearts and 40 for spades, and a new trump takes nothing
// back from the seat that declared earlier.
TEST(Marriage, ALaterMarriageReplacesTheTrumpAndKeepsThePoints) {
  GameState game;
  DeclareMarriage(game, LeftSeat, Hearts);
  EXPECT_EQ(game.Trump, Hearts);
  EXPECT_EQ(game.Points(LeftSeat), 100);
  DeclareMarriage(game, Human, Spades);
  EXPECT_EQ(game.Trump, Spades);
  EXPECT_EQ(game.Points(LeftSeat), 100);
  EXPECT_EQ(game.Points(Human), 40);
}

TEST(HasSuit, EmptyListHasNoSuit) {
  EXPECT_FALSE(HasSuit(Spades, CardList{}));
  EXPECT_TRUE(HasSuit(Clubs, Cards("9C")));
}

}  // namespace
}  // namespace drevik
