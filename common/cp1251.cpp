#include "common/cp1251.h"

#include <iconv.h>
#include <locale.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <cwctype>

namespace drevik {
namespace {

constexpr char Cp1251Name[] = "CP1251";
constexpr char Utf8Name[] = "UTF-8";
constexpr char WideName[] = "WCHAR_T";
constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) {
      iconv_close(cd_);
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of in as it can, appending to out; returns false at the first
  // input it cannot convert, leaving in at that point.
  bool Convert(std::string_view& in, std::string& out) {
    if (!Valid()) {
      return false;
    }
    char buffer[64];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      std::size_t srcLeft = in.size();
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, sizeof buffer - dstLeft);
      in.remove_prefix(in.size() - srcLeft);
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
        return false;
      }
    }
    return true;
  }

 private:
  iconv_t cd_;
};

// The length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
std::size_t Utf8Length(unsigned char b) {
  if (b >= 0xF0)
    return 4;
  if (b >= 0xE0)
    return 3;
  if (b >= 0xC0)
    return 2;
  return 1;
}

locale_t CaseLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

wint_t Upper(wint_t c) {
  const locale_t locale = CaseLocale();
  return locale ? towupper_l(c, locale) : towupper(c);
}

}  // namespace

Cp1251Text ToCp1251(std::string_view utf8) {
  Converter conv(Cp1251Name, Utf8Name);
  std::string out;
  std::string_view rest = utf8;
  if (conv.Convert(rest, out)) {
    return {std::move(out), {}};
  }
  const std::size_t len = rest.empty() ? 0 : Utf8Length(static_cast<unsigned char>(rest[0]));
  return {std::nullopt, std::string(rest.substr(0, len))};
}

std::string FromCp1251(std::string_view bytes) {
  Converter conv(Utf8Name, Cp1251Name);
  std::string out;
  std::string_view rest = bytes;
  while (!conv.Convert(rest, out)) {
    out += Replacement;
    if (rest.empty()) {
      break;
    }
    rest.remove_prefix(1);
  }
  return out;
}

std::string UpperCp1251(std::string_view bytes) {
  Converter toWide(WideName, Cp1251Name);
  Converter fromWide(Cp1251Name, WideName);
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string_view one = bytes.substr(i, 1);
    std::string wide;
    if (!toWide.Convert(one, wide) || wide.size() != sizeof(wchar_t)) {
      out += bytes[i];
      continue;
    }
    wchar_t c = 0;
    std::memcpy(&c, wide.data(), sizeof c);
    const wchar_t upper = static_cast<wchar_t>(Upper(static_cast<wint_t>(c)));
    std::string_view upperView(reinterpret_cast<const char*>(&upper), sizeof upper);
    std::string converted;
    out +=
        fromWide.Convert(upperView, converted) && converted.size() == 1 ? converted[0] : bytes[i];
  }
  return out;
}

bool SameTextCp1251(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperCp1251(a) == UpperCp1251(b);
}

}  // namespace drevik
