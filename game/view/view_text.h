#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/view/seat_view.h"

namespace drevik {

// A seat's view as one line of text, for a network peer and for tests. The line
// opens with the tag view1; the fields follow as key=value, separated by single
// spaces, in this order:
//
//   view1 seat=1 sizes=7,7,7 hands=-|9C,JC,JD,AD,KH,10H,AH|- prikup=- shown=- played=-
//   desk=- down=- last=-@0 dealer=1 declarer=0 bid=100 trump=- marriage=0 turn=0 trick=0
//   passed=0 golden=1 points=0,0,0 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367
//   over=0 wait=bid offer=0 auction=1/0/7 led=- log=- players=rules,rules,rules given=-
//   married=0,0,0 people=2 asked=1 choices=ok:0,ok:1,ok:2,ok:3,ok:4
//
// seat is the view's seat, sizes the number of cards in each seat's hand, asked
// the seat the wait asks. The fields from hands to people are written and read
// as in the game's own text (game/text/state_text.h), with what the seat may
// not see left out: the other hands are "-", prikup is the prikup while it lies
// open (its throw-in offers) and shown as it was shown once taken ("-" before),
// desk holds the open cards only and down the face-down ones as position:seat
// ("0:1,1:2"), given the cards passed to the seat (all of them for the
// declarer), offer and led are 0 and "-" unless the wait asks this seat. choices
// lists the decisions Apply takes from the seat: deal, next, back ("Взад"), no
// (a pass, or no), ok:P (yes, or the bid or contract at track position P),
// card:C; "-" when none.
//
// More of seat 1's lines, each shortened to the fields that tell its phase:
//   pass:     sizes=7,10,7 hands=-|JS,9C,JC,KC,AC,JD,AD,KH,10H,AH|- prikup=- shown=KC,AC,JS
//             ... declarer=1 ... wait=pass ... asked=1 choices=card:JS,card:9C,...,card:AH
//   watching seat 0 pass: sizes=10,7,7 ... shown=AH,9H,AS ... wait=pass ... asked=0 choices=-
//   take:     sizes=8,7,7 ... desk=9C1 down=1:2 ... declarer=0 ... wait=take ...
//             log=...,prikup:0:0:0:KC+JC+AH,passed:1:0:0:9C ... asked=1 choices=card:9C,next
//   contract: sizes=8,8,8 ... passed=2 ... wait=contract ... given=AC2,KH0 ... asked=1
//             choices=ok:1,ok:2,ok:3,ok:4
//   tricks:   sizes=8,8,8 ... turn=1 trick=1 ... wait=card ... asked=1
//             choices=card:JS,card:9C,card:JC,card:KC,card:JD,card:AD,card:10H,card:AH
//   trick in: sizes=7,7,7 ... desk=10H1,JH2,9H0 ... wait=next ... asked=1 choices=next
//   deal over: sizes=0,0,0 hands=-|-|- ... played=10H1,JH2,...,10D0 last=JD1,9S2,10D0@0 ...
//             wait=deal ... log=...,result:1:0:-115:-,result:0:0:10:-,result:2:0:65:- ...
//             people=2 asked=1 choices=deal
//   throw-in: ... wait=throwin offer=N ... asked=1 choices=ok:0,no
//   marriage: ... wait=marriage ... led=KD ... asked=1 choices=ok:0,no
//   game won: ... over=1 wait=deal ... choices=- (only a new game goes on)
std::string ViewText(const SeatView& view);

// The view written by ViewText; nullopt, with the reason in *error when given,
// for a malformed line, an unknown tag or a view CheckView rejects.
std::optional<SeatView> ReadViewText(std::string_view text, std::string* error = nullptr);

// What is wrong with the view, or nullopt when it is consistent: seats in range,
// each open card in at most one of the hand, the desk and the played pile, the
// seat's hand as many cards as sizes says, at most three cards on the desk,
// whole tricks played, choices only when the wait asks the seat, each card
// choice one the seat holds (or, taking a pass, one given to it), and, when the
// wait asks the seat (but to take a pass), what it sees a position the game's
// check takes (Reach::Position), so that its hint can be worked out from it.
std::optional<std::string> CheckView(const SeatView& view);

}  // namespace drevik
