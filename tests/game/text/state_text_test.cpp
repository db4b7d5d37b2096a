/*
 * Checks that a game written as one line of text reads back as the same game, and that a bad line
 * or state is refused with a fitting reason. States come from the fixture, from MidTrick, from
 * random play or from lines assembled by Position, whose result later tests retag and extend to
 * reach the newer versions of the format. ReadStateText and CheckState are tried at two levels:
 * Reach::Position accepts a table set up by hand, while the stricter Reach::Play also demands what
 * real play guarantees, such as all 24 cards being present. The refusal tests first establish that
 * their starting line or state is accepted, or build on one shown to be, then spoil one thing at a
 * time and look for part of the reason.
 */
#include "game/text/state_text.h"

#include <gtest/gtest.h>

#include <random>

#include "game/model/trick.h"
#include "game/text/state_words.h"
#include "tests/game/random_deals.h"
#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

// Every field the text carries: all of the game but the club member and the
// appearance.
void ExpectSameGame(const GameState& read, const GameState& want) {
  EXPECT_EQ(read.Hands, want.Hands);
  EXPECT_EQ(read.Prikup, want.Prikup);
  EXPECT_EQ(read.Played, want.Played);
  EXPECT_EQ(read.DeskCards, want.DeskCards);
  EXPECT_EQ(read.LastTrick, want.LastTrick);
  EXPECT_EQ(read.LastTrickWinner, want.LastTrickWinner);
  EXPECT_EQ(read.Deck, want.Deck);
  EXPECT_EQ(read.Dealer, want.Dealer);
  EXPECT_EQ(read.Declarer, want.Declarer);
  EXPECT_EQ(read.Bid, want.Bid);
  EXPECT_EQ(read.Trump, want.Trump);
  EXPECT_EQ(read.MarriageSeat, want.MarriageSeat);
  EXPECT_EQ(read.Turn, want.Turn);
  EXPECT_EQ(read.TrickNo, want.TrickNo);
  EXPECT_EQ(read.PassCount, want.PassCount);
  EXPECT_EQ(read.GoldenRound, want.GoldenRound);
  EXPECT_EQ(read.DealPoints, want.DealPoints);
  EXPECT_EQ(read.Voids, want.Voids);
  EXPECT_EQ(read.Standings, want.Standings);
  // The sizes must agree before the loop indexes both sheets by the same row, so a mismatch leaves
  // the helper here instead of reading past the shorter one.
  ASSERT_EQ(read.Sheet.size(), want.Sheet.size());
  for (std::size_t r = 0; r < want.Sheet.size(); ++r) {
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(read.Sheet[r].Cells[c], want.Sheet[r].Cells[c]) << "row " << r << " cell " << c;
  }
  EXPECT_EQ(read.Rules, want.Rules);
  EXPECT_EQ(read.GameOver, want.GameOver);
  EXPECT_EQ(read.Waiting, want.Waiting);
  EXPECT_EQ(read.Offer, want.Offer);
  EXPECT_EQ(read.AuctionSeat, want.AuctionSeat);
  EXPECT_EQ(read.AuctionTurn, want.AuctionTurn);
  EXPECT_EQ(read.InAuction, want.InAuction);
  EXPECT_EQ(read.LedCard, want.LedCard);
  EXPECT_EQ(read.Chance, want.Chance);
  EXPECT_TRUE(read.Log == want.Log);
  EXPECT_EQ(read.Players.Kinds, want.Players.Kinds);
  EXPECT_EQ(read.Players.People, want.Players.People);
  EXPECT_EQ(read.Memory, want.Memory);
}

void ExpectRoundTrip(const GameState& game) {
  // The state has to pass the check before it is written, because the reader applies the same
  // check and would refuse the line for a reason that has nothing to do with the text.
  EXPECT_EQ(CheckState(game), std::nullopt);
  const std::string text = StateText(game);
  std::string error;
  const std::optional<GameState> read = ReadStateText(text, &error);
  ASSERT_TRUE(read) << error << "\n" << text;
  ExpectSameGame(*read, game);
  // Comparing the two texts also covers what ExpectSameGame does not look at, such as the
  // declarer, contract and result of a sheet row.
  EXPECT_EQ(StateText(*read), text);
}

// Two tricks taken by seat 2, which has led the third; the human is to play to it, hearts
// the trump.
GameState MidTrick() {
  // The two steps supply the rules, the chance and a real shuffle; the position is then laid over
  // them. It must pass the strict check, so a change here has to keep all 24 cards: 6 + 6 + 5 in
  // the hands, 6 in the played pile and 1 on the desk.
  TableFixture f;
  f.Step(Decision::NewGame());
  f.Step(Decision::Deal());
  GameState& g = f.game;
  g.Waiting = Wait::Card;
  g.Hand(Human) = Cards("AS 10S 9C QD 10D AD");
  g.Hand(LeftSeat) = Cards("KS JS AC 10C KC 9D");
  g.Hand(RightSeat) = Cards("QS JC QC 10H JD");
  g.Prikup.clear();
  // The pile is in order of play, three cards to a trick, with the seats going 2, 0, 1. Seat 2
  // wins the first trick with the king of hearts and so leads the second.
  g.Played = {CardNamed("KH", 2), CardNamed("9H", 0), CardNamed("JH", 1),
              CardNamed("QH", 2), CardNamed("KD", 0), CardNamed("9S", 1)};
  g.DeskCards = {CardNamed("AH", 2)};
  // The last trick has to be a copy of the pile's last three cards, or the strict check refuses
  // the state.
  g.LastTrick = {g.Played.end() - 3, g.Played.end()};
  g.LastTrickWinner = 2;
  g.Declarer = 2;
  g.Bid = 145;
  g.Trump = Hearts;
  g.MarriageSeat = 2;
  g.Turn = Human;
  // The trick number and the hand sizes are tied: a seat yet to play to trick n holds 9 - n cards,
  // here 6. Seat 2 holds 5 because its ace is already on the desk.
  g.TrickNo = 3;
  g.PassCount = 2;
  // The marriage of hearts is followed by the two tricks: king 4, nine 0 and jack 2 make 6, then
  // queen 3, king 4 and nine 0 make 7.
  g.Points(RightSeat) = MarriageValue(Hearts) + 6 + 7;
  // Both voids follow from the second trick, where the human put the king of diamonds and seat 1
  // the nine of spades on a led heart.
  g.Voids[Human][Hearts] = true;
  g.Voids[LeftSeat][Hearts] = true;
  g.Score(Human) = {-145, 1, 0};
  g.Score(RightSeat) = {880, 0, 1};
  g.Sheet.push_back(ScoreRow{{{0, KindBolt}, {-145, KindScore}, {880, KindBarrel1}}});
  g.Players.Kinds = OpponentsOf(PlayerKind::Strong);
  g.Memory.ShownPrikup = Cards("QS JC 10H");
  // The cards passed are still held by the seats they went to, and the prikup shown is still in
  // seat 2's hand, so the memory agrees with the hands above.
  g.Memory.Passed = {CardNamed("KS", 1), CardNamed("9C", 0)};
  // The marriages of a seat are a set of bits indexed by suit, not a suit number.
  g.Memory.Marriages[RightSeat] = 1 << Hearts;
  return g;
}

TEST(StateText, RoundTripsFreshDealtAndMidTrickStates) {
  TableFixture dealt;
  dealt.PlainHuman();
  dealt.Step(Decision::NewGame());
  dealt.Step(Decision::Deal());
  const GameState mid = MidTrick();
  struct Case {
    const char* name;
    GameState game;
  } cases[] = {{"fresh", GameState{}}, {"dealt", dealt.game}, {"mid-trick", mid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRoundTrip(c.game);
  }
}

// Every wait for the human (bids, the pass, each card) and every deal's end.
TEST(StateText, RoundTripsEveryStateOfWholeDeals) {
  TableFixture f;
  f.PlainHuman();
  int waits = 0;
  // This replaces the act hook that PlainHuman has just installed, so it must come after that
  // call. Finish calls act only for waits that pose no question; questions still go to
  // PlainHuman's onQuestion. Returning PlainHumanAct keeps the play the same as without the check.
  f.act = [&f, &waits] {
    ++waits;
    ExpectRoundTrip(f.game);
    return f.PlainHumanAct();
  };
  f.Step(Decision::NewGame());
  for (int deal = 0; deal < 6; ++deal) {
    SCOPED_TRACE(deal);
    f.PlayDeal();
    // PlayDeal returns once the game waits for the deal button again, so this is the state between
    // two deals, with the result already entered.
    ExpectRoundTrip(f.game);
  }
  EXPECT_GT(waits, 6);
  EXPECT_FALSE(f.game.Sheet.empty());
}

TEST(StateText, WritesTheFreshStateAsDocumented) {
  const std::string text = StateText(GameState{});
  // The chance is cut out of the written line and put back into the expected one, so the test
  // fixes the field's place but not its value. The 7 is the length of "chance=".
  const std::size_t chance = text.find("chance=") + 7;
  EXPECT_EQ(text,
            "drevik4 hands=-|-|- prikup=- played=- desk=- last=-@0 deck=- dealer=0 declarer=0 "
            "bid=0 trump=- marriage=0 turn=0 trick=0 passed=0 golden=0 points=0,0,0 "
            "voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=0 over=0 wait=deal offer=0 "
            "auction=0/0/0 led=- chance=" +
                text.substr(chance, text.find(' ', chance) - chance) +
                " log=- players=rules,rules,rules shown=- given=- married=0,0,0");
}

// A line that reads but for what each case puts into it.
std::string Position(const std::string& hands, const std::string& desk,
                     const std::string& rest = "dealer=1") {
  // The tag is followed by 26 fields separated by single spaces. The rest argument stands in for
  // the dealer field, so a case can spoil that field's value or name, or end it with a space,
  // which makes an empty 27th field.
  return "drevik2 hands=" + hands + " prikup=- played=- desk=" + desk + " last=-@0 deck=- " + rest +
         " declarer=0 bid=100 trump=- marriage=0 turn=0 trick=0 passed=0 golden=1 "
         "points=0,0,0 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=deal "
         "offer=0 auction=0/0/0 led=- chance=1";
}

// A position set up by hand, read as a test reads one.
std::optional<GameState> ReadPosition(const std::string& text, std::string* error = nullptr) {
  // The looser level is needed because these lines hold only a handful of cards, far from the
  // whole deal that Reach::Play asks for.
  return ReadStateText(text, error, Reach::Position);
}

// The line is refused, and the reason given says why.
void ExpectRefused(const std::string& text, const std::string& because,
                   Reach reach = Reach::Position) {
  std::string error;
  EXPECT_FALSE(ReadStateText(text, &error, reach)) << text;
  // Looking for the reason, not just for a refusal, keeps a case from passing because some other
  // part of its line was wrong.
  EXPECT_NE(error.find(because), std::string::npos) << error << "\n for " << text;
}

TEST(ReadStateText, RejectsMalformedLinesWithAReason) {
  const std::string good = Position("AS,10S|9C|QD", "KH0");
  // The unspoilt line has to read, otherwise the cases below would prove nothing about the change
  // each of them makes.
  ASSERT_TRUE(ReadPosition(good));
  std::string replaced = good;
  replaced.replace(0, 7, "drevik9");
  struct Case {
    std::string text, because;
  } cases[] = {
      {replaced, "unknown version tag 'drevik9'"},
      {"", "unknown version tag ''"},
      {good + " extra=1", "expected 26 fields"},
      {Position("AS,10S|9C|QD", "AS0"), "card AS appears twice"},
      {Position("AS,10S|9C|QD", "KH0,KH1"), "card KH appears twice"},
      {Position("AS,11S|9C|QD", "KH0"), "hands: unknown card '11S'"},
      {Position("AS,10X|9C|QD", "KH0"), "hands: unknown card '10X'"},
      {Position("AS|9C", "KH0"), "hands: needs 3 seats"},
      {Position("AS,10S|9C|QD", "KH0,9H1,JH2,10H0"), "desk holds 4 cards"},
      {Position("AS,10S|9C|QD", "KH3"), "desk: card KH has seat 3"},
      {Position("AS,10S|9C|QD", "KH"), "desk: card 'KH' lacks the seat"},
      {Position("AS,10S|9C|QD", "KH0", "dealer=3"), "dealer 3 is outside 0..2"},
      {Position("AS,10S|9C|QD", "KH0", "dealer=x"), "dealer: 'x' is not a number"},
      {Position("AS,10S|9C|QD", "KH0", "dealr=1"), "expected dealer=..."},
      {Position("AS,10S|9C|QD", "KH0", "dealer=1 "), "found 27"},
      {Position("AS,10S,9S,JS,QS,KS,AC,10C,JC,QC,KC|-|-", "-"), "hand 0 holds 11 cards"},
  };
  for (const Case& c : cases)
    ExpectRefused(c.text, c.because);
}

TEST(ReadStateText, ReadsThePlayersAndWhatTheTableSawAndRejectsBadOnes) {
  // Dropping the first 7 characters removes the "drevik2" tag and keeps the fields. The newer
  // version has the same 26 fields, then the log and the four that the cases supply.
  const std::string before = "drevik4" + Position("AS,10S|9C|QD", "KH0").substr(7) + " log=- ";
  std::string why;
  const std::optional<GameState> read = ReadPosition(
      before + "players=rules,strong,master shown=AS,9C,KD given=KD1,9H0 married=0,0,20", &why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->Players.Kinds,
            (std::array{PlayerKind::Classic, PlayerKind::Strong, PlayerKind::Master}));
  const std::optional<GameState> novices =
      ReadPosition(before + "players=rules,novice,novice shown=- given=- married=0,0,0", &why);
  ASSERT_TRUE(novices) << why;
  EXPECT_EQ(novices->Players.Kinds, OpponentsOf(PlayerKind::Novice));
  EXPECT_EQ(read->Memory.ShownPrikup, Cards("AS 9C KD"));
  EXPECT_EQ(read->Memory.Passed, (CardList{CardNamed("KD", 1), CardNamed("9H", 0)}));
  // The 20 in the line is 16 + 4, the bits of hearts and clubs. Bit 0 belongs to no suit, which is
  // why 1 is refused below, and 256 does not fit the eight bits of the field.
  EXPECT_EQ(read->Memory.Marriages, (std::array<std::uint8_t, 3>{0, 0, 1 << Clubs | 1 << Hearts}));
  struct Case {
    const char* fields;
    const char* because;
  } cases[] = {
      {"players=rules,strong,best shown=- given=- married=0,0,0", "unknown player 'best'"},
      {"players=rules,strong shown=- given=- married=0,0,0", "players: needs 3 seats"},
      {"players=rules,rules,rules shown=AS,AS given=- married=0,0,0", "AS appears twice"},
      {"players=rules,rules,rules shown=AS,9C,KD,QD given=- married=0,0,0", "prikup shown 4"},
      {"players=rules,rules,rules shown=- given=KD3 married=0,0,0", "card KD has seat 3"},
      {"players=rules,rules,rules shown=- given=KD1,9H0,AS2 married=0,0,0", "cards given 3"},
      {"players=rules,rules,rules shown=- given=- married=0,1,0", "marriages 1 name no suit"},
      {"players=rules,rules,rules shown=- given=- married=0,0,256", "not a number in range"},
  };
  for (const Case& c : cases)
    ExpectRefused(before + c.fields, c.because);
}

// The table with its one person in seat 0 is written as before there were other seatings;
// any other is written with its people, and a line without them has its person in seat 0.
TEST(ReadStateText, ReadsThePeopleAndWritesThePlainTableAsBefore) {
  const std::string plain = "drevik4" + Position("AS,10S|9C|QD", "KH0").substr(7) +
                            " log=- players=rules,strong,strong shown=- given=- married=0,0,0";
  const std::optional<GameState> read = ReadPosition(plain);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Players.People, PersonAtSeat0);
  EXPECT_EQ(StateText(*read), plain);
  const std::string people = "drevik5" + plain.substr(7) + " people=";
  // The bits are the seats with a person: 5 is seats 0 and 2, and 0 is a table without people. The
  // value 1 could not come back as written here, since a lone person in seat 0 gives the shorter
  // line of the plain table.
  for (const std::uint8_t bits : {0, 2, 5, 7}) {
    const std::optional<GameState> some = ReadPosition(people + std::to_string(bits));
    ASSERT_TRUE(some) << int{bits};
    EXPECT_EQ(some->Players.People, bits);
    EXPECT_EQ(StateText(*some), people + std::to_string(bits));
  }
  ExpectRefused(people + "8", "people 8 is outside 0..7");
  ExpectRefused(people + "x", "people: 'x' is not a number");
  ExpectRefused(plain + " people=2", "expected 31 fields");
  // A person's wait needs a person in the seat it asks.
  const std::size_t wait = people.find("wait=deal");
  // The value 6 puts people in seats 1 and 2 only, while the line's auction field asks seat 0.
  // With wait=bid the game would wait for a person who is not there.
  std::string bid = people + "6";
  bid.replace(wait, 9, "wait=bid");
  ExpectRefused(bid, "without a person's turn to bid");
}

TEST(ReadStateText, ReadsTheLinesSaidAtTheTableAndWritesADealWithoutThemAsBefore) {
  // With people=3 the seats 0 and 1 both have a person, and those are the two seats that speak
  // below.
  const std::string people = "drevik5" + Position("AS,10S|9C|QD", "KH0").substr(7) +
                             " log=- players=rules,strong,strong shown=- given=- married=0,0,0"
                             " people=3";
  std::optional<GameState> read = ReadPosition(people);
  ASSERT_TRUE(read);
  EXPECT_EQ(StateText(*read), people);
  // Spaces, commas, '=', '%' and Cyrillic all come back as said.
  read->Said = {"Привет, всем! 100% = сто", "ok"};
  read->Log.push_back({.What = LogEntry::Kind::Said, .Seat = 1, .Value = 0});
  read->Log.push_back({.What = LogEntry::Kind::Said, .Seat = 0, .Value = 1});
  const std::string said = StateText(*read);
  EXPECT_EQ(said.substr(0, 8), "drevik6 ");
  // The first letter, the Cyrillic П, is the two bytes D0 9F in UTF-8, and each is written as its
  // own %XX.
  EXPECT_NE(said.find(" said=%D0%9F"), std::string::npos) << said;
  const std::optional<GameState> back = ReadPosition(said);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Said, read->Said);
  EXPECT_EQ(StateText(*back), said);
  const std::string head = said.substr(0, said.find(" said="));
  ExpectRefused(head + " said=ok,%G1", "is not %XX");
  ExpectRefused(head + " said=ok,,ok", "an empty line said");
  ExpectRefused(head + " said=ok,a+b", "is written as is");
  // The log names a line the state does not hold.
  ExpectRefused(head + " said=ok", "log names line 1 said, of 1");
}

TEST(ReadStateText, ReadsTheDealsLogAndRejectsABadOne) {
  // The previous version's line is the same but for its tag and the log.
  const std::string old = Position("AS,10S|9C|QD", "KH0");
  // An entry is kind:seat:detail:value:cards, with a dash for no cards and a plus sign between
  // cards, because the comma already separates the entries.
  const std::string current = "drevik3" + old.substr(7) + " log=";
  const std::optional<GameState> read =
      ReadPosition(current +
                   "bid:1:0:100:-,bid:0:0:0:-,declarer:1:0:100:-,prikup:1:0:0:9H+JH+10H,"
                   "passed:0:1:0:AD,marriage:2:4:100:-,trick:1:2:25:QC+KC+9C,result:0:1:-120:-");
  ASSERT_TRUE(read);
  // The entries are indexed up to 7 below, so the count has to be settled first.
  ASSERT_EQ(read->Log.size(), 8u);
  EXPECT_EQ(read->Log[3],
            (LogEntry{.What = LogEntry::Kind::Prikup,
                      .Seat = 1,
                      .Cards = {CardNamed("9H").Num, CardNamed("JH").Num, CardNamed("10H").Num}}));
  EXPECT_EQ(read->Log[6].Detail, 2);
  EXPECT_EQ(read->Log[7].Value, -120);
  // Saved before the players and what the table saw: the classic players, nothing seen.
  EXPECT_EQ(read->Players.Kinds, OpponentsOf(PlayerKind::Classic));
  EXPECT_EQ(read->Memory, DealMemory{});
  ASSERT_TRUE(ReadPosition(old));
  EXPECT_TRUE(ReadPosition(old)->Log.empty());
  struct Case {
    const char* log;
    const char* because;
  } cases[] = {
      {"bid:1:0:100", "is not kind:seat:detail:value:cards"},
      {"bet:1:0:100:-", "unknown log entry 'bet'"},
      {"bid:3:0:100:-", "names seat 3"},
      {"bid:1:0:x:-", "'x' is not a number"},
      {"trick:1:0:0:9H+JH+10H+QH", "more than three cards"},
      {"trick:1:0:0:9H+XX", "unknown card 'XX'"},
  };
  for (const Case& c : cases)
    ExpectRefused(current + c.log, c.because);
}

TEST(ReadStateText, ReadsWhoDeclaredEachRowOfTheSheetAndOlderRowsWithout) {
  const std::string line = Position("AS,10S|9C|QD", "KH0");
  const std::size_t at = line.find(" sheet=-");
  ASSERT_NE(at, std::string::npos);
  // The 8 is the length of " sheet=-", so what follows the new value begins with the space before
  // the next field.
  const auto withSheet = [&](const std::string& sheet) {
    return line.substr(0, at) + " sheet=" + sheet + line.substr(at + 8);
  };
  // Commas separate the rows and slashes the three cells, each value:kind. The part after @ is the
  // declarer and the contract, and the second row leaves it out.
  const std::string text = withSheet("35:0/120:0/0:1@0:120,-120:0/155:0/5:0");
  const std::optional<GameState> read = ReadPosition(text);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Sheet.size(), 2u);
  EXPECT_EQ(read->Sheet[0].Declarer, Human);
  EXPECT_EQ(read->Sheet[0].Contract, 120);
  EXPECT_EQ(read->Sheet[1].Declarer, ScoreRow::NoDeclarer) << "a row of an older sheet";
  // The space at the end of the searched text makes the match cover the whole field, so anything
  // added to the last row, such as a declarer, would fail it.
  EXPECT_NE(StateText(*read).find(" sheet=35:0/120:0/0:1@0:120,-120:0/155:0/5:0 "),
            std::string::npos)
      << "written back as read";
  struct Case {
    const char* sheet;
    const char* because;
  } cases[] = {
      {"35:0/120:0/0:1@0", "is not declarer:contract"},
      {"35:0/120:0/0:1@x:120", "'x' is not a number"},
      {"35:0/120:0/0:1@3:120", "score sheet declarer 3 is outside 0..2"},
      {"35:0/120:0/0:1@1:95", "score sheet contract 95 is outside"},
  };
  for (const Case& c : cases)
    ExpectRefused(withSheet(c.sheet), c.because);
}

TEST(ReadStateText, ReadsWhetherEachRowsContractWasMade) {
  const std::string line = Position("AS,10S|9C|QD", "KH0");
  const std::size_t at = line.find(" sheet=-");
  ASSERT_NE(at, std::string::npos);
  // A sign after the contract tells how it ended: + for made, - for failed, and none when the row
  // does not say. The minus in -85 is part of a cell's value and has no such meaning.
  const std::string sheet = "35:0/120:0/0:1@0:120+,-85:0/-30:0/5:0@0:150-,0:0/0:0/0:0@2:100";
  const std::optional<GameState> read =
      ReadPosition(line.substr(0, at) + " sheet=" + sheet + line.substr(at + 8));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Sheet.size(), 3u);
  EXPECT_EQ(read->Sheet[0].Result, ContractResult::Made);
  EXPECT_EQ(read->Sheet[1].Result, ContractResult::Failed);
  EXPECT_EQ(read->Sheet[1].Contract, 150);
  EXPECT_EQ(read->Sheet[2].Result, ContractResult::Unknown) << "a row of an older sheet";
  EXPECT_NE(StateText(*read).find(" sheet=" + sheet + " "), std::string::npos)
      << "written back as read";
  // With the sign taken off nothing is left of the contract, so this must be refused and not read
  // as a contract of 0.
  ExpectRefused(line.substr(0, at) + " sheet=35:0/120:0/0:1@0:+" + line.substr(at + 8),
                "is not a number");
}

TEST(CheckState, NamesWhatIsOutOfRange) {
  struct Case {
    const char* because;
    void (*spoil)(GameState&);
  } cases[] = {
      {"played pile holds 2 cards",
       [](GameState& g) {
         while (g.Played.size() > 2)
           g.Played.pop_back();
       }},
      {"trick number 9", [](GameState& g) { g.TrickNo = 9; }},
      {"trump 5", [](GameState& g) { g.Trump = 5; }},
      {"bid 95", [](GameState& g) { g.Bid = 95; }},
      {"bid 147 is not a multiple of 5", [](GameState& g) { g.Bid = 147; }},
      {"bid 405", [](GameState& g) { g.Bid = 405; }},
      {"turn 3", [](GameState& g) { g.Turn = 3; }},
      {"score of seat 1", [](GameState& g) { g.Score(LeftSeat).Score = 200000; }},
      {"score sheet kind 7", [](GameState& g) { g.Sheet[0].Cells[1].Kind = 7; }},
      {"deck is not a shuffle", [](GameState& g) { g.Deck[3] = g.Deck[4]; }},
      {"card QH appears twice", [](GameState& g) { g.Prikup.push_back(CardNamed("QH")); }},
      {"hand 1 holds a malformed card", [](GameState& g) { g.Hand(LeftSeat)[0].Weight = 3; }},
      {"last trick holds 2 cards", [](GameState& g) { g.LastTrick.pop_back(); }},
  };
  // The cases rely on what MidTrick holds: six cards in the pile, a sheet with a row, and the
  // queen of hearts already played, so that adding it to the prikup doubles it.
  GameState base = MidTrick();
  base.Deck = {};
  // The deck becomes the numbers 1 to 24 in order, which counts as a shuffle. Copying Deck[4] over
  // Deck[3] then leaves 5 twice and 4 missing, whatever the dealt deck was.
  for (int i = 0; i < CardCount; ++i)
    base.Deck[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  ASSERT_EQ(CheckState(base), std::nullopt);
  for (const Case& c : cases) {
    // Spoiling a fresh copy keeps the cases independent, so the reason found belongs to this
    // case's change alone.
    GameState g = base;
    c.spoil(g);
    const std::optional<std::string> why = CheckState(g);
    ASSERT_TRUE(why) << c.because;
    EXPECT_NE(why->find(c.because), std::string::npos) << *why;
  }
}

// The line with one field's value replaced.
std::string WithField(const std::string& line, const std::string& key, const std::string& value) {
  // The space before the key keeps it from matching the end of a longer name. The key must not be
  // the line's last field: with no space after the value, the final substr would throw.
  const std::size_t at = line.find(" " + key + "=");
  // This is an EXPECT because the ASSERT macros return without a value and cannot be used in a
  // function that returns a string.
  EXPECT_NE(at, std::string::npos) << key;
  const std::size_t from = at + key.size() + 2;
  return line.substr(0, from) + value + line.substr(line.find(' ', from));
}

// n cards named in turn from the deck, each with a seat when seated: more than any list holds.
std::string ManyCards(int n, bool seated) {
  std::string list;
  for (int i = 0; i < n; ++i) {
    if (i != 0)
      list += ',';
    // Card numbers run from 1 to 24 and then start again, so a list of 25 has its first card
    // twice. The seats go round 0, 1, 2 in the same way.
    list += CardName(CardOfNum(i % CardCount + 1)) + (seated ? std::to_string(i % SeatCount) : "");
  }
  return list;
}

TEST(ReadStateText, RefusesAListLongerThanItsPlaceBeforeFillingIt) {
  const std::string line = StateText(MidTrick());
  ASSERT_TRUE(ReadStateText(line));
  struct Case {
    const char* key;
    std::string value;
  } cases[] = {
      {"hands", ManyCards(40, false) + "|-|-"},
      {"hands", "-|-|" + ManyCards(25, false)},
      {"prikup", ManyCards(25, false)},
      {"played", ManyCards(60, true)},
      {"desk", ManyCards(25, true)},
      {"last", ManyCards(30, true) + "@1"},
      {"shown", ManyCards(25, false)},
      {"given", ManyCards(100, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A list of 25 cards is too long and also repeats a card. Requiring the length as the reason
    // shows that the limit is applied before the check for duplicates.
    ExpectRefused(WithField(line, c.key, c.value), std::string(c.key) + ": more than 24 cards",
                  Reach::Play);
  }
}

// A state play reaches, spoilt as a damaged file or a faulty step would spoil it: each is
// refused with its reason, though each would pass as a test's position set up by hand.
TEST(CheckState, RefusesWhatPlayNeverReaches) {
  TableFixture bidding;
  bidding.Step(Decision::NewGame());
  bidding.Step(Decision::Deal());
  ASSERT_EQ(bidding.game.Waiting, Wait::Bid);
  const GameState mid = MidTrick();
  struct Case {
    const char* because;
    // The reference spares a copy of each base. The case that passes GameState{} works because
    // Case is an aggregate initialised with braces, which extends the temporary's life to that of
    // the array; giving Case a constructor would leave the reference dangling.
    const GameState& base;
    void (*spoil)(GameState&);
  } cases[] = {
      {"the deal holds 23 cards", mid, [](GameState& g) { g.Hand(LeftSeat).pop_back(); }},
      {"hand 0 holds 9 cards where wait bid at trick 0 has 7", bidding.game,
       [](GameState& g) {
         // Moving two cards from the prikup keeps the total at 24, so it is the size of the hand,
         // 7 + 2 = 9, that gets refused and not the number of cards in the deal.
         for (int i = 0; i < 2; ++i) {
           g.Hand(Human).push_back(g.Prikup.back());
           g.Prikup.pop_back();
         }
       }},
      {"hand 0 holds 6 cards where wait card at trick 4 has 5", mid,
       [](GameState& g) { g.TrickNo = 4; }},
      {"trick 3 at wait deal", mid, [](GameState& g) { g.Waiting = Wait::Deal; }},
      // Found by the fuzzer: declining the throw-in took the prikup into a pass counted done.
      {"pass count 2 before the pass", bidding.game, [](GameState& g) { g.PassCount = 2; }},
      {"trick 3 at wait bid", mid,
       [](GameState& g) {
         // The auction is set up so that the human, bit 0, may rightly be asked for a bid. That
         // leaves the trick number as the thing that does not fit.
         g.Waiting = Wait::Bid;
         g.AuctionSeat = Human;
         g.InAuction = 1;
       }},
      {"wait card in a game that is over", mid, [](GameState& g) { g.GameOver = true; }},
      {"wait pass without cards dealt", GameState{},
       [](GameState& g) {
         g.Waiting = Wait::Pass;
         g.Declarer = Human;
       }},
      {"score -143 of seat 0 is not a multiple of 5", mid,
       [](GameState& g) { g.Score(Human).Score = -143; }},
      {"score sheet value 881", mid, [](GameState& g) { g.Sheet[0].Cells[2].Value = 881; }},
      {"score sheet contract 147 is off the bid's step", mid,
       [](GameState& g) {
         g.Sheet[0].Declarer = RightSeat;
         g.Sheet[0].Contract = 147;
       }},
      {"log holds bid 103", mid,
       [](GameState& g) {
         g.Log.push_back({.What = LogEntry::Kind::Bid, .Seat = LeftSeat, .Value = 103});
       }},
      {"seat 1 leads trick 3 that seat 2 leads", mid,
       [](GameState& g) {
         // The king of spades goes from seat 1's hand to the desk and the seats still follow in
         // turn, so no card is lost or doubled. What is wrong is the leader: seat 2 took the last
         // trick and has to lead this one.
         g.DeskCards = {CardNamed("KS", LeftSeat), CardNamed("AH", RightSeat)};
         g.Hand(LeftSeat) = Cards("JS AC 10C KC 9D");
       }},
      {"last trick is not the played pile's last", mid,
       [](GameState& g) {
         g.LastTrick = {g.Played.begin(), g.Played.begin() + 3};
       }},
      {"trick 1 of the played pile is not played in turn", mid,
       [](GameState& g) { std::swap(g.Played[1], g.Played[2]); }},
      {"desk holds two cards of seat 2", mid,
       [](GameState& g) {
         // The jack of diamonds leaves the hand as it goes to the desk, so the cards still add up
         // and only the second card from one seat is at fault.
         g.DeskCards.push_back(CardNamed("JD", RightSeat));
         g.Hand(RightSeat).erase(g.Hand(RightSeat).end() - 1);
       }},
  };
  ASSERT_EQ(CheckState(mid), std::nullopt);
  ASSERT_EQ(CheckState(bidding.game), std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.because);
    GameState g = c.base;
    c.spoil(g);
    const std::optional<std::string> why = CheckState(g);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(c.because), std::string::npos) << *why;
    // Passing the looser check shows that the refusal above comes from the rules of play and not
    // from a value that is out of range anywhere.
    EXPECT_EQ(CheckState(g, Reach::Position), std::nullopt);
    EXPECT_FALSE(ReadStateText(StateText(g))) << "the reader refuses it too";
  }
}

// What builds with assertions do after a step that left a state failing its check: stop,
// saying why, with the state's text.
TEST(CheckState, AStateFailingItsCheckStopsTheProgramWithTheReason) {
  GameState g = MidTrick();
  AssertChecked(g, Reach::Play);
  g.Hand(LeftSeat).pop_back();
  // The state is already a card short here, and the looser level must let it through; the same
  // state stops the program below under Reach::Play.
  AssertChecked(g, Reach::Position);
  // EXPECT_DEATH runs the call in a child process and matches what it prints to stderr, so the
  // test itself goes on. The pattern wants the reason first and then the tag that opens the
  // state's text.
  EXPECT_DEATH(AssertChecked(g, Reach::Play), "fails its check: the deal holds 23 cards.*drevik4");
}

// The rules a random game is played under: the default ones, and with the barrel's finish at
// 125 and no golden deals, whose scores end off the step of 5.
RuleSwitches RandomRules(std::uint32_t seed) {
  RuleSwitches rules = IntToRules(DefaultRules);
  // Even seeds switch both rules off, so the 24 seeds used below give twelve games of each sort.
  if (seed % 2 == 0) {
    rules.reset(RuleFinish120);
    rules.reset(RuleGoldenRound);
  }
  return rules;
}

// Every state a game passes through between two decisions is written, read back to the same
// state and written again to the same line; a line of an older version cut from it reads too.
TEST(StateText, EveryStateOfRandomGamesReadsBackIdentically) {
  constexpr int Games = 24;
  int states = 0;
  for (std::uint32_t seed = 1; seed <= Games; ++seed) {
    // The seed drives both the decisions and the game's own chance, so a game that fails can be
    // played again exactly from its seed.
    std::mt19937 rng(seed);
    GameState g;
    g.Rules = RandomRules(seed);
    g.Chance = Random(seed);
    const auto readsBack = [&states](const GameState& now) {
      ++states;
      const std::string text = StateText(now);
      std::string error;
      const std::optional<GameState> read = ReadStateText(text, &error);
      ASSERT_TRUE(read) << error << "\n" << text;
      ASSERT_EQ(StateText(*read), text);
      // Cutting from after the tag up to " players=" leaves the 26 fields and the log, which is a
      // complete drevik3 line. It only has to read; the players and the memory are gone, so it is
      // not compared.
      const std::string older = "drevik3" + text.substr(7, text.find(" players=") - 7);
      ASSERT_TRUE(ReadStateText(older, &error)) << error << "\n" << older;
    };
    readsBack(g);
    Apply(g, Human, Decision::NewGame());
    readsBack(g);
    // The loop runs until the game is over and its sheet has rows. The step limit turns a game
    // that never ends into a failure instead of a hang.
    for (int steps = 0; !g.GameOver || g.Sheet.empty(); ++steps) {
      ASSERT_LT(steps, 100000) << "a game that never ends";
      ASSERT_EQ(Apply(g, Human, RandomDecision(g, rng)), Refusal::None) << StateText(g);
      readsBack(g);
      // A failed ASSERT inside readsBack returns only from the lambda, so without this test the
      // game would play on and repeat the failure at later steps.
      if (testing::Test::HasFatalFailure())
        return;
    }
  }
  EXPECT_GT(states, 100 * Games);
}

TEST(ReadStateText, StartsATrickFromAPosition) {
  // Seat 2 led the king of clubs, the human trumped with the nine of hearts;
  // seat 1 holds clubs and must follow with them.
  std::string error;
  std::optional<GameState> g = ReadPosition(
      "drevik2 hands=9S,QD|AC,9C,AH|- prikup=- played=- desk=KC2,9H0 last=-@0 deck=- dealer=0 "
      "declarer=2 bid=120 trump=H marriage=2 turn=1 trick=1 passed=2 golden=0 points=0,0,100 "
      "voids=C|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=deal offer=0 "
      "auction=0/0/0 led=- chance=1",
      &error);
  ASSERT_TRUE(g) << error;
  // The suit to follow comes from the first desk card, the king of clubs, and not from the trump
  // lying on it. Since seat 1 has clubs, even its ace of trumps is not allowed.
  EXPECT_EQ(SuitToPlay(g->Hand(LeftSeat), g->DeskCards, g->Trump), Clubs);
  EXPECT_FALSE(IsLegalCard(g->Hand(LeftSeat), CardNamed("AH"), g->DeskCards, g->Trump));
  g->DeskCards.push_back(CardNamed("AC", LeftSeat));
  // The nine of hearts wins as the only trump. TrickWinner also adds the trick to the winner's
  // points, so it must run before the next check: the human goes from 0 to 15, the king's 4, the
  // nine's 0 and the ace's 11.
  EXPECT_EQ(TrickWinner(*g), Human);
  EXPECT_EQ(g->Points(Human), 4 + 0 + 11);
}

}  // namespace
}  // namespace drevik::test
