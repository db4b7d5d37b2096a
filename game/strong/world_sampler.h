#pragma once

#include <array>

#include "game/model/random.h"
#include "game/strong/seat_knowledge.h"

namespace drevik {

// The hands of a world the seat cannot tell from the real one: its own hand as
// it is, the unseen cards split between the other two seats in the counts they
// hold, every card where the seat knows it must be and none where it cannot be.
// Such worlds are equally likely, but for a defender's guess at whether the
// card passed to the other defender came from the prikup. Knowledge that no split satisfies (a game
// read back without its deal's memory, say) still gives a world: the cards are
// then split by the counts alone.
// n cards drawn from pool, each set of n equally likely.
CardMask DrawCards(CardMask pool, int n, Random& random);

std::array<CardMask, SeatCount> SampleHands(const SeatKnowledge& known, Random& random);

}  // namespace drevik
