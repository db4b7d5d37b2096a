#pragma once

#include <QString>

#include "game/model/rules.h"

namespace drevik {

// "Правила игры": the rules exactly as the program plays them, as HTML, each
// rule switch of the settings explained and the ones in force marked.
QString RulesHtml(RuleSwitches rules);

}  // namespace drevik
