#include "tools/analyse/json_value.h"

#include <cctype>
#include <charconv>

namespace drevik::analyse {

namespace {

// Nesting deeper than this is no transcript.
constexpr int MaxDepth = 16;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Whole(std::string* error) {
    std::optional<JsonValue> v = Value(0);
    Space();
    if (v && at_ != text_.size())
      return Fail("text after the value");
    if (!v && error)
      *error = error_ + " at character " + std::to_string(at_ + 1);
    return v;
  }

 private:
  std::optional<JsonValue> Fail(std::string why) {
    if (error_.empty())
      error_ = std::move(why);
    return std::nullopt;
  }
  void Space() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
      ++at_;
  }
  bool Eat(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w)
      return false;
    at_ += w.size();
    return true;
  }
  std::optional<std::string> String() {
    if (!Eat('"'))
      return std::nullopt;
    std::string s;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\')
        return std::nullopt;  // a transcript's strings hold no escapes
      s += text_[at_++];
    }
    if (at_ >= text_.size())
      return std::nullopt;
    ++at_;
    return s;
  }
  std::optional<JsonValue> Value(int depth) {
    if (depth > MaxDepth)
      return Fail("nested too deep");
    Space();
    if (at_ >= text_.size())
      return Fail("a value is missing");
    const char c = text_[at_];
    if (c == '[')
      return Array(depth);
    if (c == '{')
      return Object(depth);
    if (c == '"')
      return StringValue();
    return Scalar();
  }
  std::optional<JsonValue> Array(int depth) {
    ++at_;
    JsonValue v;
    v.What = JsonValue::Kind::Array;
    if (Eat(']'))
      return v;
    do {
      std::optional<JsonValue> item = Value(depth + 1);
      if (!item)
        return std::nullopt;
      v.Items.push_back(std::move(*item));
    } while (Eat(','));
    return Eat(']') ? std::optional(v) : Fail("an array is not closed");
  }
  std::optional<JsonValue> Object(int depth) {
    ++at_;
    JsonValue v;
    v.What = JsonValue::Kind::Object;
    if (Eat('}'))
      return v;
    do {
      std::optional<std::string> name = String();
      if (!name || !Eat(':'))
        return Fail("a field is damaged");
      std::optional<JsonValue> field = Value(depth + 1);
      if (!field)
        return std::nullopt;
      v.Fields[*name] = std::move(*field);
    } while (Eat(','));
    return Eat('}') ? std::optional(v) : Fail("an object is not closed");
  }
  std::optional<JsonValue> StringValue() {
    std::optional<std::string> s = String();
    if (!s)
      return Fail("a string is damaged");
    JsonValue v;
    v.What = JsonValue::Kind::String;
    v.Text = std::move(*s);
    return v;
  }
  // A flag, null or a number.
  std::optional<JsonValue> Scalar() {
    JsonValue v;
    if (Word("true") || Word("false")) {
      v.What = JsonValue::Kind::Bool;
      v.Flag = text_.substr(at_ - 4, 4) == "true";
      return v;
    }
    if (Word("null"))
      return v;
    const auto [end, ec] =
        std::from_chars(text_.data() + at_, text_.data() + text_.size(), v.Number);
    if (ec != std::errc())
      return Fail("not a value");
    at_ = static_cast<std::size_t>(end - text_.data());
    v.What = JsonValue::Kind::Number;
    return v;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

const JsonValue* JsonValue::Field(std::string_view name) const {
  const auto it = Fields.find(name);
  return it == Fields.end() ? nullptr : &it->second;
}

std::optional<JsonValue> ReadJson(std::string_view text, std::string* error) {
  return Reader(text).Whole(error);
}

}  // namespace drevik::analyse
