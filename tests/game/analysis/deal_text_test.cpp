// A deal as text: back to the same deal, and a clear reason for a text that is not one.
#include "game/analysis/deal_text.h"

#include <gtest/gtest.h>

#include <string>

#include "game/flow/flow.h"
#include "game/text/state_text.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

// A finished deal of a game under way, with its start at the deal button.
RecordedDeal PlayedRecord() {
  std::mt19937 rng(7);
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Chance = Random(7);
  Apply(g, Human, Decision::NewGame());
  for (;;) {
    const GameState before = g;
    Apply(g, Human, Decision::Deal());
    while (g.Waiting != Wait::Deal)
      Apply(g, AskedSeat(g), RandomDecision(g, rng));
    // A deal after the first, so that the standings are not all zero.
    if (HasDeal(g) && !g.Sheet.empty() && !before.Sheet.empty())
      return *RecordOfDeal(g, &before);
  }
}

TEST(DealText, PastedBackGivesTheSameStartAndDecisions) {
  const RecordedDeal record = PlayedRecord();
  const std::string text = DealText(record);
  // Pasted among other lines, as in a message.
  std::string why;
  const std::optional<RecordedDeal> back =
      ReadDealText("Look at this one:\r\n" + text + "\nWhat should I have played?\n", &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(StateText(back->Start), StateText(record.Start));
  EXPECT_EQ(back->Deck, record.Deck);
  EXPECT_EQ(back->Actions, record.Actions);
  EXPECT_EQ(DealText(*back), text);
}

struct Damage {
  const char* name;
  std::string from, to;  // the first `from` in the text becomes `to`
  const char* reason;    // part of the message
};

class DamagedText : public testing::TestWithParam<Damage> {};

TEST_P(DamagedText, IsRefusedWithItsReason) {
  const Damage& d = GetParam();
  std::string text = DealText(PlayedRecord());
  const std::size_t at = text.find(d.from);
  ASSERT_NE(at, std::string::npos) << d.from;
  text.replace(at, d.from.size(), d.to);
  std::string why;
  EXPECT_FALSE(ReadDealText(text, &why));
  EXPECT_NE(why.find(d.reason), std::string::npos) << why;
}

const Damage Damages[] = {
    {"NoDeal", "drevik-deal 1", "hello", "no deal in the text"},
    {"OtherVersion", "drevik-deal 1", "drevik-deal 9", "version"},
    {"CutShort", "\nend", "", "cut short"},
    {"BadStart", "start drevik4", "start drevik4x", "the deal's start"},
    {"DeckTwice", "deck ", "deck 9S,9S,", "24 cards"},
    {"UnknownCard", "\ncard 0 ", "\ncard 0 1X", "damaged card line"},
    {"BadSeat", "\nbid 1 ", "\nbid 5 ", "damaged bid line"},
    {"UnknownLine", "\nbid ", "\nraise ", "unknown line 'raise'"},
    {"NoDeck", "\ndeck ", "\n# ", "unknown line '#'"},
};

INSTANTIATE_TEST_SUITE_P(DealText, DamagedText, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drevik::test
