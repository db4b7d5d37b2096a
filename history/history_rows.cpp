// The rows of the history: a deal and a game written, a member's history read or deleted.
#include <sqlite3.h>

#include "history/history_db.h"
#include "history/sqlite_handle.h"

namespace drevik {
namespace {

// Both the INSERT and the SELECT of deals use this list, so its order is the numbering that
// BindDeal and ReadDeal go by. A column added or moved here must be changed in both of them and in
// the counts below.
constexpr const char* DealColumns =
    "game, at, rules, opponents, dealer, auction, thrown_in, throw_in_seat, throw_in_reason, "
    "golden, declarer, contract, made, sheet_rows, points0, points1, points2, score0, score1, "
    "score2, "
    "kind0, kind1, kind2, bolt0, bolt1, bolt2, reached0, reached1, reached2, "
    "finished0, finished1, finished2, fell0, fell1, fell2";
// 14 columns of the deal itself and 7 fields for each of 3 seats: 14 + 7 * 3 = 35.
constexpr int DealColumnCount = 35;
// Where the seats' columns begin among DealColumns, and how many there are of each.
constexpr int SeatColumnsFrom = 14;
constexpr int SeatFields = 7;

std::string Placeholders(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += i == 0 ? "?" : ", ?";
  return text;
}

// Runs the body in one transaction: all of it is written or none.
template <typename Body>
std::optional<std::string> InTransaction(sqlite3* db, Body body) {
  // IMMEDIATE takes the write lock at once, so what the body looks up cannot be changed by another
  // writer before it writes.
  if (Execute(db, "BEGIN IMMEDIATE") != SQLITE_OK)
    return ErrorText(db);
  // The body returns false only right after a failed step, so that the connection's error text
  // tells what went wrong.
  if (!body()) {
    // Taken before the ROLLBACK, which would replace the connection's error text with its own
    // outcome.
    std::string why = ErrorText(db);
    Execute(db, "ROLLBACK");
    return why;
  }
  // A COMMIT that fails, on a lock for instance, can leave the transaction open; without the
  // ROLLBACK the next BEGIN would fail.
  if (Execute(db, "COMMIT") != SQLITE_OK) {
    std::string why = ErrorText(db);
    Execute(db, "ROLLBACK");
    return why;
  }
  return std::nullopt;
}

// The member's game under way, when it stands at the score sheet's rows given.
std::optional<std::int64_t> OpenGame(sqlite3* db, const std::string& member,
                                     std::int64_t sheetRows) {
  // Only the newest unfinished game is considered. If its rows differ from those given, an older
  // unfinished game is not tried, even if it would match.
  Statement find(db,
                 "SELECT id, sheet_rows FROM games WHERE member = ? AND finished IS NULL "
                 "ORDER BY id DESC LIMIT 1");
  find.Bind(0, member);
  if (find.Step() != SQLITE_ROW || find.Integer(1) != sheetRows)
    return std::nullopt;
  return find.Integer(0);
}

void BindDeal(Statement& insert, std::int64_t game, const DealRecord& d) {
  insert.Bind(0, game)
      .Bind(1, d.When)
      .Bind(2, d.Rules)
      .Bind(3, static_cast<std::int64_t>(d.Against))
      .Bind(4, d.Dealer)
      .Bind(5, d.Auction)
      .Bind(6, d.ThrownIn)
      .Bind(7, d.ThrowInSeat)
      .Bind(8, d.ThrowInReason)
      .Bind(9, d.Golden)
      .Bind(10, d.Declarer)
      .Bind(11, d.Contract)
      .Bind(12, d.Made)
      .Bind(13, d.SheetRows);
  // The columns are grouped by field, then by seat: kind, field 2, of seat 1 goes to 14 + 2 * 3 +
  // 1 = 21. The order of the fields here must match the numbers ReadDeal asks for.
  for (int seat = 0; seat < SeatCount; ++seat) {
    const SeatResult& s = d.Seats[static_cast<std::size_t>(seat)];
    const std::int64_t fields[SeatFields] = {s.Points,  s.Score,    s.Kind, s.Bolt,
                                             s.Reached, s.Finished, s.Fell};
    for (int field = 0; field < SeatFields; ++field)
      insert.Bind(SeatColumnsFrom + field * SeatCount + seat, fields[field]);
  }
}

// The reverse of BindDeal, column by column. The member's name is not among the deal's columns, so
// the caller hands it in.
DealRecord ReadDeal(const Statement& row, const std::string& member) {
  // Column 0 is the game.
  DealRecord d;
  d.Member = member;
  d.When = row.Integer(1);
  d.Rules = static_cast<std::int32_t>(row.Integer(2));
  d.Against = StoredOpponents(row.Integer(3));
  d.Dealer = static_cast<std::uint8_t>(row.Integer(4));
  d.Auction = row.Text(5);
  d.ThrownIn = row.Integer(6) != 0;
  d.ThrowInSeat = static_cast<std::uint8_t>(row.Integer(7));
  d.ThrowInReason = static_cast<std::uint8_t>(row.Integer(8));
  d.Golden = row.Integer(9) != 0;
  d.Declarer = static_cast<std::uint8_t>(row.Integer(10));
  d.Contract = static_cast<std::int32_t>(row.Integer(11));
  d.Made = row.Integer(12) != 0;
  d.SheetRows = static_cast<std::int32_t>(row.Integer(13));
  for (int seat = 0; seat < SeatCount; ++seat) {
    SeatResult& s = d.Seats[static_cast<std::size_t>(seat)];
    const auto field = [&](int f) { return row.Integer(SeatColumnsFrom + f * SeatCount + seat); };
    s.Points = static_cast<std::int32_t>(field(0));
    s.Score = static_cast<std::int32_t>(field(1));
    s.Kind = static_cast<std::uint8_t>(field(2));
    s.Bolt = field(3) != 0;
    s.Reached = field(4) != 0;
    s.Finished = field(5) != 0;
    s.Fell = field(6) != 0;
  }
  return d;
}

}  // namespace

std::optional<std::string> HistoryDb::AddDeal(const DealRecord& deal) {
  return InTransaction(db_, [&] {
    // A scored deal adds a row to its game's sheet; a thrown-in one does not.
    const std::int64_t rowsBefore = deal.ThrownIn ? deal.SheetRows : deal.SheetRows - 1;
    // A scored deal with 5 rows looks for a game standing at 4; a thrown-in one with 5 looks for a
    // game at 5.
    std::optional<std::int64_t> game = OpenGame(db_, deal.Member, rowsBefore);
    // A later row the game already has is that deal played again: the program ended between
    // writing it here and keeping the game, and took the game up from before it. The first
    // row cannot be told from a new game's, which starts a game of its own.
    if (!game && !deal.ThrownIn && deal.SheetRows >= 2) {
      game = OpenGame(db_, deal.Member, deal.SheetRows);
      if (game) {
        // Only the scored deal of that row is replaced; thrown-in deals carrying the same row
        // count stay.
        Statement replaced(db_,
                           "DELETE FROM deals WHERE game = ? AND sheet_rows = ? AND thrown_in = 0");
        replaced.Bind(0, *game).Bind(1, deal.SheetRows);
        if (replaced.Step() != SQLITE_DONE)
          return false;
      }
    }
    if (!game) {
      // The new game stands at the rows before this deal, which need not be 0: if the first deal
      // written has 7 rows, the game starts at 6.
      Statement start(db_, "INSERT INTO games(member, started, sheet_rows) VALUES(?, ?, ?)");
      start.Bind(0, deal.Member).Bind(1, deal.When).Bind(2, rowsBefore);
      if (start.Step() != SQLITE_DONE)
        return false;
      // Must be read before the deal is inserted, as that insert changes the last row id.
      game = sqlite3_last_insert_rowid(db_);
    }
    Statement insert(db_, std::string("INSERT INTO deals(") + DealColumns + ") VALUES(" +
                              Placeholders(DealColumnCount) + ")");
    BindDeal(insert, *game, deal);
    if (insert.Step() != SQLITE_DONE)
      return false;
    // Moves the game on so that OpenGame finds it for the next deal. After a thrown-in deal the
    // number stays the same.
    Statement advance(db_, "UPDATE games SET sheet_rows = ? WHERE id = ?");
    advance.Bind(0, deal.SheetRows).Bind(1, *game);
    return advance.Step() == SQLITE_DONE;
  });
}

// The game's last deal must be written first: OpenGame matches only when the stored rows equal the
// record's. Once finished is set, OpenGame no longer finds the game, so later deals cannot join
// it.
std::optional<std::string> HistoryDb::AddGame(const GameRecord& game) {
  return InTransaction(db_, [&] {
    const std::optional<std::int64_t> id = OpenGame(db_, game.Member, game.SheetRows);
    // A game none of whose deals were written has nothing to finish.
    if (!id)
      return true;
    Statement finish(db_,
                     "UPDATE games SET finished = ?, won = ?, result = ?, rating = ?, "
                     "score0 = ?, score1 = ?, score2 = ? WHERE id = ?");
    finish.Bind(0, game.When)
        .Bind(1, game.Won)
        .Bind(2, game.Result)
        .Bind(3, game.Rating)
        .Bind(4, game.Scores[0])
        .Bind(5, game.Scores[1])
        .Bind(6, game.Scores[2])
        .Bind(7, *id);
    return finish.Step() == SQLITE_DONE;
  });
}

std::optional<std::string> HistoryDb::DeleteMember(const std::string& member) {
  return InTransaction(db_, [&] {
    Statement deals(db_, "DELETE FROM deals WHERE game IN (SELECT id FROM games WHERE member = ?)");
    deals.Bind(0, member);
    Statement games(db_, "DELETE FROM games WHERE member = ?");
    games.Bind(0, member);
    // The deals go first, as they are found through the member's rows in games.
    return deals.Step() == SQLITE_DONE && games.Step() == SQLITE_DONE;
  });
}

// The subquery takes the latest of all the member's games, finished or not. If that one is
// finished nothing is found, and an older unfinished game is left untouched.
std::optional<std::string> HistoryDb::TakeBackDeal(const std::string& member) {
  return InTransaction(db_, [&] {
    Statement last(db_,
                   "SELECT deals.id, deals.game, deals.sheet_rows, deals.thrown_in FROM deals "
                   "JOIN games ON games.id = deals.game WHERE games.member = ? AND "
                   "games.finished IS NULL AND games.id = (SELECT max(id) FROM games WHERE "
                   "member = ?) ORDER BY deals.id DESC LIMIT 1");
    last.Bind(0, member).Bind(1, member);
    const int found = last.Step();
    // No deal to take back counts as success.
    if (found == SQLITE_DONE)
      return true;
    if (found != SQLITE_ROW)
      return false;
    // A scored deal with 5 rows puts the game back to 4; a thrown-in one added no row, so 5 stays
    // 5.
    const std::int64_t deal = last.Integer(0), game = last.Integer(1);
    // The game stands where it stood before the deal.
    const std::int64_t rows = last.Integer(2) - (last.Integer(3) != 0 ? 0 : 1);
    Statement remove(db_, "DELETE FROM deals WHERE id = ?");
    remove.Bind(0, deal);
    Statement back(db_, "UPDATE games SET sheet_rows = ? WHERE id = ?");
    back.Bind(0, rows).Bind(1, game);
    Statement empty(db_,
                    "DELETE FROM games WHERE id = ? AND NOT EXISTS (SELECT 1 FROM deals "
                    "WHERE game = ?)");
    empty.Bind(0, game).Bind(1, game);
    // The order matters: the game is deleted only if it has no deals left, which shows only after
    // the deal's own row is gone. A failed step stops the rest, and the transaction is rolled
    // back.
    return remove.Step() == SQLITE_DONE && back.Step() == SQLITE_DONE &&
           empty.Step() == SQLITE_DONE;
  });
}

std::vector<std::string> HistoryDb::Members() {
  std::vector<std::string> members;
  Statement list(db_, "SELECT DISTINCT member FROM games ORDER BY member");
  // A failed step ends the list like its end does, with the names read so far.
  while (list.Step() == SQLITE_ROW)
    members.push_back(list.Text(0));
  return members;
}

MemberHistory HistoryDb::Read(const std::string& member) {
  MemberHistory history;
  // One read transaction: a deal written meanwhile is either wholly in or out.
  Execute(db_, "BEGIN");
  // The plain BEGIN takes no write lock, and the snapshot is fixed by this first query, so the
  // query for deals below sees the same state.
  Statement games(db_,
                  "SELECT id, started, sheet_rows, finished, won, result, rating, score0, "
                  "score1, score2 FROM games WHERE member = ? ORDER BY id");
  games.Bind(0, member);
  while (games.Step() == SQLITE_ROW) {
    StoredGame& game = history.Games.emplace_back();
    game.Id = games.Integer(0);
    game.Started = games.Integer(1);
    // An empty finished column marks a game under way or left unfinished, and Finish then stays
    // empty.
    if (!games.IsNull(3)) {
      game.Finish = GameRecord{.Member = member,
                               .When = games.Integer(3),
                               .SheetRows = static_cast<std::int32_t>(games.Integer(2)),
                               .Won = games.Integer(4) != 0,
                               .Result = static_cast<std::int32_t>(games.Integer(5)),
                               .Rating = static_cast<std::int32_t>(games.Integer(6)),
                               .Scores = {static_cast<std::int32_t>(games.Integer(7)),
                                          static_cast<std::int32_t>(games.Integer(8)),
                                          static_cast<std::int32_t>(games.Integer(9))}};
    }
  }
  Statement deals(db_, std::string("SELECT ") + DealColumns +
                           " FROM deals WHERE game IN (SELECT id FROM games WHERE member = ?) "
                           "ORDER BY game, id");
  deals.Bind(0, member);
  // Both queries are ordered by game id, so one pass pairs them and at only moves forward. With
  // games 3, 5 and 8, a deal of game 5 moves it past 3, and game 3 keeps the deals it has, or
  // none.
  std::size_t at = 0;
  while (deals.Step() == SQLITE_ROW) {
    const std::int64_t id = deals.Integer(0);
    while (at < history.Games.size() && history.Games[at].Id < id)
      ++at;
    if (at == history.Games.size())
      break;
    if (history.Games[at].Id == id)
      history.Games[at].Deals.push_back(ReadDeal(deals, member));
  }
  Execute(db_, "COMMIT");
  return history;
}

}  // namespace drevik
