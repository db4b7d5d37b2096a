#pragma once

#include <bitset>
#include <cstdint>

namespace drevik {

// The rule switches; the settings file stores them as an integer, bit i for switch i.
using RuleSwitches = std::bitset<16>;

enum RuleBit : std::size_t {
  RuleFourNines = 0,        // four nines dealt may refuse
  RuleUnder14 = 1,          // fewer than 14 points dealt may refuse
  RuleTwoNinesPrikup = 2,   // two nines in the prikup: declarer may refuse
  RuleNoFirstMarriage = 3,  // no marriage on the first lead
  RuleGoldenRound = 4,      // the first three deals are golden
  RuleBarrelBolts = 5,      // fixed: three bolts on the barrel cost 120
  RuleThirdFall = 6,        // fixed: third fall from the barrel goes to zero
  RuleThreeBolts = 7,       // three bolts in a row cost 120
  RuleFinish120 = 8,        // set: 120 finishes from the barrel; clear: 125
  RulePrikupUnder5 = 9,     // prikup under 5 points: declarer may refuse
  RuleNoSettingsAtNew = 10  // a new game does not open the settings dialog
};

inline constexpr int DefaultRules = 367;

inline RuleSwitches IntToRules(int value) {
  return RuleSwitches(static_cast<std::uint16_t>(value));
}
inline int RulesToInt(RuleSwitches rules) {
  return static_cast<int>(rules.to_ulong());
}

}  // namespace drevik
