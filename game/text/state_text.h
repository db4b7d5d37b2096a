#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/game_state.h"
#include "game/text/state_check.h"

namespace drevik {

// The game as one line of text, so that a test can start from a position
// written by hand. The line opens with a version tag; the fields follow as
// key=value, separated by single spaces, in this order:
//
//   drevik4 hands=AS,10S|9C,QD|- prikup=KH,JH,9H played=QS0,KS1,9S2 desk=AC2
//   last=QS0,KS1,9S2@1 deck=- dealer=1 declarer=2 bid=120 trump=H marriage=0
//   turn=0 trick=2 passed=0 golden=0 points=0,25,0 voids=-|S|DH
//   scores=120/0/0,-40/1/0,0/0/0 sheet=120:0/-40:1/0:0 rules=367 over=0
//   wait=card offer=0 auction=0/0/0 led=- chance=5f0e1d2c3b4a6978
//   log=bid:1:0:100:-,bid:0:0:0:-,declarer:1:0:100:-,trick:1:0:25:QS+KS+9S
//   players=rules,strong,strong shown=KH,JH,9H given=JH0,9H1 married=0,0,16
//
// Cards are named by rank 9, 10, J, Q, K, A and suit S, C, D, H; lists keep
// their order and are separated by commas, "-" for an empty one. Cards on the
// desk, in the played pile and in the last trick end in the seat that played
// them; "@" names the seat that took the last trick. hands and voids hold the
// seats 0, 1, 2 in turn, separated by "|". deck is "-" before the first
// shuffle, else its 24 cards. trump is "-" or a suit letter. points are the deal
// points by seat; scores are score/bolts/barrels by seat; sheet holds its rows
// separated by commas, each three value:kind cells in column order. wait names
// what the game waits for (deal, throwin, bid, pass, take, contract, card,
// marriage, next); offer is the throw-in offered, reason times three plus seat;
// auction is the seat to bid, the turns taken and the seats still in (a bit per
// seat); led the card held back by the marriage question; chance the random
// source's state in hexadecimal. log is the deal's log, its entries separated by
// commas, each kind:seat:detail:value:cards (see LogEntry), the cards joined by
// "+" or "-" for none. players names who plays each seat this deal (rules or
// strong); shown is the prikup as the table saw it, given the two cards the
// declarer passed, each ending in the seat it went to, and married the
// marriages each seat declared, a bit 1 << suit for each. A table whose people
// are other than seat 0 alone is written as drevik5, which ends in people=N, a
// bit 1 << seat for each seat a person plays; the table with its one person in
// seat 0 is written as drevik4, which ends before people. A deal in which lines
// were said at the table (its log's said entries) is written as drevik6, which
// ends in said=, the lines as said_text.h writes them. A line of an older
// version is read too: drevik4 has its person in seat 0, drevik3 ends before
// players and goes on with the classic players and nothing seen, drevik2 ends
// before log as well and is read with an empty log.
//
// The club member and the appearance are not part of it, and the computer
// players' notes on candidate cards (Keep, Weight, Sure) are never kept in the
// state's lists. A later version adds its fields under a new tag.
std::string StateText(const GameState& game);

// The state written by StateText; nullopt, with the reason in *error when
// given, for a malformed line, an unknown tag, a list longer than its place
// holds, or a state CheckState refuses at reach: a saved game must be one that
// play reaches, a test's position set up by hand need only be consistent.
std::optional<GameState> ReadStateText(std::string_view text, std::string* error = nullptr,
                                       Reach reach = Reach::Play);

// One field of the line as StateText writes it (key as above), for another text
// that carries the same value; nullopt for an unknown key.
std::optional<std::string> StateFieldText(const GameState& game, std::string_view key);

// Reads one field's value into game as ReadStateText does, without checking the
// whole; the reason when the value is malformed or the key unknown.
std::optional<std::string> ReadStateField(std::string_view key, std::string_view value,
                                          GameState& game);

}  // namespace drevik
