// Any bytes as names and passwords in code page 1251: they read as UTF-8 and convert back
// to the same bytes, but for the one byte without a character; capitals keep the length
// and compare equal. Any bytes as typed text convert without a crash, and what converts
// reads back as typed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/cp1251.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drevik;
  constexpr char NoCharacter = '\x98';
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = FromCp1251(bytes);
  const Cp1251Text back = ToCp1251(utf8);
  if (bytes.find(NoCharacter) == std::string_view::npos) {
    FUZZ_CHECK(back.Bytes == std::string(bytes));
  } else {
    FUZZ_CHECK(!back.Bytes && back.Refused == "\xEF\xBF\xBD");
  }

  const std::string upper = UpperCp1251(bytes);
  FUZZ_CHECK(upper.size() == bytes.size());
  FUZZ_CHECK(UpperCp1251(upper) == upper);
  FUZZ_CHECK(SameTextCp1251(bytes, upper));

  const Cp1251Text typed = ToCp1251(bytes);
  if (typed.Bytes) {
    FUZZ_CHECK(FromCp1251(*typed.Bytes) == bytes);
  }
  return 0;
}
