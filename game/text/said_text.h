#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drevik {

// The lines said at a table, in a state's or a view's text: each line's UTF-8 bytes with every
// byte but a letter, a digit, '-', '.', '_' and '~' written as %XX (so no space, comma or '='
// is left), the lines separated by commas; "-" for none.
std::string SaidText(const std::vector<std::string>& said);

// The lines SaidText wrote; empty, with said filled, or why the text is not such a list.
std::string ReadSaid(std::string_view text, std::vector<std::string>& said);

}  // namespace drevik
