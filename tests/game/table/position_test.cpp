// What the table shows follows from the state: a position drawn afresh (a game taken back or
// taken up again) is the table the deal's events drew, for every moment the human decides in,
// the gaps the cards given and played left in the rows included.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

// What a player sees of the table, as text: the labels, the buttons, every card's place.
std::string Seen(FakeTable& t) {
  std::ostringstream out;
  for (TextId id : {TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk, TextId::Message,
                    TextId::Message2, TextId::LeftPoints, TextId::HumanPoints, TextId::RightPoints})
    out << FakeTable::Name(id) << (t.textVisible[id] ? "=" : " (hidden)=") << t.text(id) << "\n";
  for (ButtonId id : {ButtonId::Deal, ButtonId::TakeBack, ButtonId::Next}) {
    const FakeTable::ButtonView& b = t.button(id);
    out << FakeTable::Name(id) << (b.visible ? " shown" : " hidden")
        << (b.visible ? (b.enabled ? " enabled " : " disabled ") + b.caption : "") << "\n";
  }
  for (int num = 1; num <= CardCount; ++num) {
    const FakeTable::CardView& c = t.card(num);
    out << "card " << num << " ";
    // Off the table a card is not seen, face or back.
    if (c.left == OffTable && c.top == OffTable) {
      out << "off\n";
      continue;
    }
    out << c.left << "," << c.top << " state " << c.state << (c.clickable ? " clickable" : "")
        << "\n";
  }
  out << "trump " << t.trump.suit << " " << t.trump.left << "," << t.trump.top << "\n";
  return out.str();
}

TEST(Position, DrawnAfreshItIsTheTableTheDealDrew) {
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    for (const bool bids : {false, true}) {
      TableFixture f(seed);
      f.PlainHuman();
      if (bids) {
        // A human who bids once in each auction and so declares now and then.
        f.table.onQuestion = [](const QuestionRequest& r) {
          return QuestionAnswer{r.Mode == Question::Bid || r.Mode == Question::Declare, r.TrackMin};
        };
      }
      f.Step(Decision::NewGame());
      for (int deal = 0; deal < 3; ++deal) {
        f.Step(Decision::Deal());
        for (int steps = 0; f.game.Waiting != Wait::Deal && steps < 200; ++steps) {
          FakeTable afresh;
          TableView view = f.view;
          ShowPosition(afresh, view, f.game);
          ASSERT_EQ(Seen(afresh), Seen(f.table))
              << "seed " << seed << " deal " << deal << " " << StateText(f.game);
          // Laid out again at its size, as a resize does, the table stays as it is.
          FakeTable resized = f.table;
          LayOutTable(resized, view, f.game);
          ASSERT_EQ(Seen(resized), Seen(f.table))
              << "seed " << seed << " deal " << deal << " " << StateText(f.game);
          f.Step(f.Decide());
        }
        // Between deals: the last deal's card points stand in the big figures.
        FakeTable afresh;
        TableView view = f.view;
        ShowPosition(afresh, view, f.game);
        ASSERT_EQ(Seen(afresh), Seen(f.table))
            << "seed " << seed << " after deal " << deal << " " << StateText(f.game);
      }
    }
  }
}

}  // namespace
}  // namespace drevik::test
