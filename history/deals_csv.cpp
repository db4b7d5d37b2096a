/*
 * Writes a member's history as CSV text, a header and then one row per deal, taking games and
 * their deals in stored order. Each row has 14 columns about the deal followed by six groups of
 * three, one column per seat, 32 in all.
 */
#include "history/deals_csv.h"

#include <ctime>

namespace drevik {
namespace {

// The names must stay in the order in which DealsCsv appends the values, since nothing else ties
// the two together.
constexpr const char* Header =
    "game,deal,time,rules,opponents,dealer,auction,thrown_in,throw_in_seat,throw_in_reason,"
    "golden,declarer,contract,made,points0,points1,points2,score0,score1,score2,"
    "bolt0,bolt1,bolt2,barrel0,barrel1,barrel2,finished0,finished1,finished2,"
    "fell0,fell1,fell2\r\n";

// Gives UTC, as the closing Z says: 0 becomes 1970-01-01T00:00:00Z, 20 characters that fit the
// buffer with room to spare.
std::string Time(std::int64_t seconds) {
  const auto when = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

const char* OpponentsName(Opponents against) {
  switch (against) {
    case Opponents::Classic:
      return "classic";
    case Opponents::Strong:
      return "strong";
    case Opponents::Master:
      return "master";
    case Opponents::Novice:
      return "novice";
    case Opponents::People:
      return "people";
    case Opponents::Mixed:
      break;
  }
  return "mixed";
}

}  // namespace

std::string DealsCsv(const MemberHistory& history) {
  std::string csv = Header;
  // Games and deals are numbered from 1 in the output. A game without deals adds no row but still
  // uses up its number.
  for (std::size_t g = 0; g < history.Games.size(); ++g) {
    const StoredGame& game = history.Games[g];
    for (std::size_t d = 0; d < game.Deals.size(); ++d) {
      const DealRecord& deal = game.Deals[d];
      // The auction holds digits, colons and spaces only: no field needs quoting.
      std::string line =
          std::to_string(g + 1) + ',' + std::to_string(d + 1) + ',' + Time(deal.When) + ',' +
          std::to_string(deal.Rules) + ',' + OpponentsName(deal.Against) + ',' +
          std::to_string(deal.Dealer) + ',' + deal.Auction + ',' + std::to_string(deal.ThrownIn) +
          ',' + std::to_string(deal.ThrowInSeat) + ',' + std::to_string(deal.ThrowInReason) + ',' +
          std::to_string(deal.Golden) + ',' + std::to_string(deal.Declarer) + ',' +
          std::to_string(deal.Contract) + ',' + std::to_string(deal.Made);
      // Appends one field for all seats before the next field starts, which gives points0,
      // points1, points2 and then the scores.
      const auto seats = [&](auto field) {
        for (const SeatResult& seat : deal.Seats)
          line += ',' + std::to_string(field(seat));
      };
      seats([](const SeatResult& s) { return s.Points; });
      seats([](const SeatResult& s) { return s.Score; });
      seats([](const SeatResult& s) { return int{s.Bolt}; });
      seats([](const SeatResult& s) { return int{s.Reached}; });
      seats([](const SeatResult& s) { return int{s.Finished}; });
      seats([](const SeatResult& s) { return int{s.Fell}; });
      csv += line + "\r\n";
    }
  }
  return csv;
}

}  // namespace drevik
