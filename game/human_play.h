#pragma once

#include <string_view>

#include "game/session.h"

namespace drevik {

// Table talk modes.
inline constexpr int SpeechYourMove = 2, SpeechFollowSuit = 10, SpeechPlayTrump = 11;

// The talk line of a mode for a draw r of 0..99; empty for an unknown mode.
std::string_view SpeechText(int mode, int r);

// Writes a line of table talk, drawn at random, to the message line.
void ShowSpeech(Session& s, int mode);

// The human's click on hand card num during the trick play: refuses an illegal
// card with a line of talk, asks about a marriage on the first lead when the
// rules say so, and plays an accepted card, setting UserDone.
void HumanPlaysCard(Session& s, int num);

// Moves card num from seat's hand to the desk, face up, marking the seat and
// noting which suits a seat is known to be void in.
void PlayCardToDesk(Session& s, int num, int seat);

}  // namespace drevik
