#include "history/schema.h"

#include <array>

namespace drevik {
namespace {

// Version 1: the games and their deals. A game's sheet_rows is the score sheet's rows it had
// reached when last written, so that a deal finds its game even when the history began in
// the middle of it. Each seat's columns end in the seat's number: 0 the member, 1 left,
// 2 right.
constexpr const char* GamesAndDeals = R"sql(
CREATE TABLE games(
  id INTEGER PRIMARY KEY,
  member TEXT NOT NULL,
  started INTEGER NOT NULL,
  sheet_rows INTEGER NOT NULL,
  finished INTEGER,
  won INTEGER,
  result INTEGER,
  rating INTEGER,
  score0 INTEGER, score1 INTEGER, score2 INTEGER
);
CREATE TABLE deals(
  id INTEGER PRIMARY KEY,
  game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
  at INTEGER NOT NULL,
  rules INTEGER NOT NULL,
  opponents INTEGER NOT NULL,
  dealer INTEGER NOT NULL,
  auction TEXT NOT NULL,
  thrown_in INTEGER NOT NULL,
  throw_in_seat INTEGER NOT NULL,
  throw_in_reason INTEGER NOT NULL,
  golden INTEGER NOT NULL,
  declarer INTEGER NOT NULL,
  contract INTEGER NOT NULL,
  made INTEGER NOT NULL,
  sheet_rows INTEGER NOT NULL,
  points0 INTEGER NOT NULL, points1 INTEGER NOT NULL, points2 INTEGER NOT NULL,
  score0 INTEGER NOT NULL, score1 INTEGER NOT NULL, score2 INTEGER NOT NULL,
  kind0 INTEGER NOT NULL, kind1 INTEGER NOT NULL, kind2 INTEGER NOT NULL,
  bolt0 INTEGER NOT NULL, bolt1 INTEGER NOT NULL, bolt2 INTEGER NOT NULL,
  reached0 INTEGER NOT NULL, reached1 INTEGER NOT NULL, reached2 INTEGER NOT NULL,
  finished0 INTEGER NOT NULL, finished1 INTEGER NOT NULL, finished2 INTEGER NOT NULL,
  fell0 INTEGER NOT NULL, fell1 INTEGER NOT NULL, fell2 INTEGER NOT NULL
);
)sql";

// Version 2: a member's games and a game's deals found without reading the whole file.
constexpr const char* Indexes = R"sql(
CREATE INDEX games_by_member ON games(member, finished, id);
CREATE INDEX deals_by_game ON deals(game, id);
)sql";

constexpr std::array<const char*, 2> Steps{GamesAndDeals, Indexes};

}  // namespace

std::span<const char* const> SchemaSteps() {
  return Steps;
}

}  // namespace drevik
