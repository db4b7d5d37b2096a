#include "game/trick_play.h"

#include <array>
#include <string>

#include "game/card_list.h"
#include "game/computer_play.h"
#include "game/human_play.h"
#include "game/layout.h"
#include "game/scoring.h"
#include "game/trick.h"

namespace drevik {

namespace {

constexpr int ShowScoreStepFactor = 5;
// How far past the bottom or the right edge a taken trick disappears.
constexpr int PastTheEdge = 100;

constexpr std::array<const char*, SeatCount> TookIt = {"Твое", "Левый взял", "Правый взял"};

// One card of the trick from the seat whose turn it is; false when the deal stops.
bool PlayOneCard(Session& s) {
  GameState& g = s.game;
  const int seat = g.Turn;
  if (seat == Human) {
    s.driver.UserDone = false;
    ShowSpeech(s, SpeechYourMove);
    s.table.WaitUntil([&s] { return s.driver.UserDone || s.driver.StopDeal; });
    return !Stopped(s.driver);
  }
  const std::size_t before = g.DeskCards.size();
  const CardChoice choice = ChooseCard(g, seat);
  if (!choice.ByRule)
    s.table.ShowMessage("Error_Select_Card\nError Recovered");
  PlayCardToDesk(s, choice.Num, seat);
  // A card that could not reach the desk would stall the trick for good.
  return g.DeskCards.size() > before;
}

// The trick play of one trick; false when the deal stops.
bool PlayTrick(Session& s, std::uint8_t& trump) {
  GameState& g = s.game;
  Table& t = s.table;
  t.SetText(TextId::Message, "");
  g.DeskCards.clear();
  ++g.TrickNo;
  g.PassCount = 0;
  while (g.DeskCards.size() < SeatCount) {
    if (!PlayOneCard(s))
      return false;
    int marriageSuit = 0;
    if (g.Trump != trump) {
      g.MarriageSeat = g.Turn;
      trump = g.Trump;
      marriageSuit = trump;
      ShowTrumpPicture(g, t);
    }
    if (s.observer)
      s.observer->CardPlayed(g.Turn, g.DeskCards.back().Num, marriageSuit);
    g.Turn = static_cast<std::uint8_t>(NextSeat(g.Turn));
  }

  g.PassCount = 2;
  s.driver.UserDone = false;
  t.ShowButton(ButtonId::Next, true);
  const int points = SumPoints(g.DeskCards, 0);
  const std::optional<int> winner = TrickWinner(g);
  if (!winner)
    return false;
  g.Turn = static_cast<std::uint8_t>(*winner);
  t.SetText(TextId::Message, TookIt[g.Turn]);
  if (s.observer)
    s.observer->TrickTaken(g.Turn, points);
  t.WaitUntil([&s] { return s.driver.UserDone || s.driver.StopDeal; });
  if (Stopped(s.driver))
    return false;
  t.SetText(TextId::Message, "");
  SweepTrickToWinner(s, g.Turn);
  return true;
}

}  // namespace

void SweepTrickToWinner(Session& s, int winner) {
  GameState& game = s.game;
  Table& table = s.table;
  if (game.DeskCards.size() < SeatCount)
    return;
  const int w = table.TableWidth();
  const int h = table.TableHeight();
  for (const Card& k : game.DeskCards) {
    const int num = k.Num;
    AddCard(s, num, game.Played, false);
    game.Played.back().Seat = k.Seat;
    int x = OffTable;
    int y = OffTable;
    if (winner == Human) {
      x = table.CardLeft(num);
      y = h + PastTheEdge;
    } else if (winner == RightSeat) {
      x = w + PastTheEdge;
    }
    table.MoveTo(num, x, y, AnimStep(s.view, ShowScoreStepFactor), false);
    table.SetCardPos(num, OffTable, OffTable);
  }
  game.LastTrick = game.DeskCards;
  game.LastTrickWinner = static_cast<std::uint8_t>(winner);
  game.DeskCards.clear();
  table.SetText(TextId::HumanPoints, std::to_string(game.Points(Human)));
  table.SetText(TextId::LeftPoints, std::to_string(game.Points(LeftSeat)));
  table.SetText(TextId::RightPoints, std::to_string(game.Points(RightSeat)));
}

TricksOutcome PlayTricks(Session& s) {
  GameState& g = s.game;
  Table& t = s.table;
  for (const Card& k : g.Hand(Human))
    s.driver.CardClick[k.Num] = CardHandler::Play;
  for (const Card& k : g.Hand(LeftSeat))
    s.driver.CardClick[k.Num] = CardHandler::None;
  for (const Card& k : g.Hand(RightSeat))
    s.driver.CardClick[k.Num] = CardHandler::None;

  std::uint8_t trump = g.Trump;
  while (g.TrickNo < TricksPerDeal) {
    if (!PlayTrick(s, trump))
      return TricksOutcome::Stopped;
  }

  g.Trump = 0;
  ShowTrumpPicture(g, t);
  ScoreDeal(g);
  t.ShowScoreSheet();
  if (s.driver.Quitting)
    return TricksOutcome::Stopped;
  if (g.GameOver)
    return TricksOutcome::GameWon;
  t.SetText(TextId::Status, "Замесить - следующая сдача");
  t.ShowButton(ButtonId::Deal, true);
  return TricksOutcome::Scored;
}

}  // namespace drevik
