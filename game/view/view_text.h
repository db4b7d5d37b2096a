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
//   view1 seat=1 sizes=7,7,7 hands=-|9C,JC,JD,AD,KH,10H,AH|- prikup=- played=- desk=-
//   down=- last=-@0 dealer=1 declarer=0 bid=100 trump=- marriage=0 turn=0 trick=0
//   passed=0 golden=1 points=0,0,0 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367
//   over=0 wait=bid offer=0 auction=1/0/7 led=- log=- players=rules,rules,rules
//   given=- married=0,0,0 people=3 asked=1 choices=ok:0,ok:1,ok:2,ok:3,ok:4
//
// seat is the view's seat, sizes the number of cards in each seat's hand, asked
// the seat the wait asks. The fields from hands to people are written and read
// as in the game's own text (game/text/state_text.h), with what the seat may
// not see left out: the other hands are "-", prikup is the prikup as shown
// ("-" before), desk holds the open cards only and down the face-down ones as
// position:seat ("0:1,1:2"), given the cards passed to the seat (all of them
// for the declarer), offer and led are 0 and "-" unless the wait asks this seat.
// choices lists the decisions Apply takes from the seat: deal, next, back
// ("Взад"), no (a pass, or no), ok:P (yes, or the bid or contract at track
// position P), card:C; "-" when none.
//
// More of seat 1's lines, each shortened to the fields that tell its phase:
//   throw-in: sizes=7,7,7 hands=-|9S,KS,9C,JC,JD,JH,QH|- ... wait=throwin offer=1 ...
//             asked=1 choices=ok:0,no
//   pass:     sizes=7,10,7 hands=-|9S,QS,9C,10C,AC,9D,AD,QH,KH,AH|- prikup=QH,10C,9S
//             desk=- down=- ... wait=pass ... asked=1 choices=card:9S,card:QS,...,card:AH
//   watching seat 0 pass: sizes=10,7,7 ... prikup=KC,AC,JS desk=- ... asked=0 choices=-
//   take:     sizes=7,7,8 ... prikup=QS,10H,AH desk=QS1 down=0:0 ... declarer=2 ...
//             wait=take ... log=...,prikup:2:0:0:QS+10H+AH,passed:1:2:0:QS ... asked=0
//   contract: sizes=8,8,8 ... passed=2 ... wait=contract ... given=9C2,KH0 ... choices=ok:4
//   tricks:   sizes=7,8,8 ... desk=KD0 ... trick=1 ... wait=card ... given=10D1 ...
//             asked=1 choices=card:JD,card:10D,card:AD
//   marriage: ... wait=marriage ... led=KD ... asked=1 choices=ok:0,no
//   trick in: ... desk=QC0,AC1,KC2 ... passed=2 ... wait=next ... asked=1 choices=next
//   deal over: sizes=0,0,0 ... played=KD0,JD1,...,10C2 last=KC0,AH1,10C2@2 ...
//             wait=deal ... log=...,result:1:1:0:-,result:0:0:-235:-,result:2:0:50:- ...
//             asked=0 choices=-
//   next deal, seat 1 the first person: ... wait=deal ... people=2 asked=1 choices=deal
//   game won: ... over=1 wait=deal ... choices=- (only a new game goes on)
std::string ViewText(const SeatView& view);

// The view written by ViewText; nullopt, with the reason in *error when given,
// for a malformed line, an unknown tag or a view CheckView rejects.
std::optional<SeatView> ReadViewText(std::string_view text, std::string* error = nullptr);

// What is wrong with the view, or nullopt when it is consistent: seats in range,
// each open card in at most one of the hand, the desk and the played pile, the
// seat's hand as many cards as sizes says, at most three cards on the desk,
// whole tricks played, choices only when the wait asks the seat, and each card
// choice one the seat holds (or, taking a pass, one given to it).
std::optional<std::string> CheckView(const SeatView& view);

}  // namespace drevik
