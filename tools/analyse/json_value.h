#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drevik::analyse {

// A JSON value as far as a self-play transcript needs: numbers (as integers),
// booleans, strings, arrays and objects.
struct JsonValue {
  enum class Kind { Null, Number, Bool, String, Array, Object };
  Kind What = Kind::Null;
  long Number = 0;
  bool Flag = false;
  std::string Text;
  std::vector<JsonValue> Items;
  std::map<std::string, JsonValue, std::less<>> Fields;

  // The field of an object, or nothing.
  const JsonValue* Field(std::string_view name) const;
};

// One JSON value filling text; nothing, with the reason in *error, otherwise.
std::optional<JsonValue> ReadJson(std::string_view text, std::string* error);

}  // namespace drevik::analyse
