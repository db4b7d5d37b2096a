// Any text as the settings file: parsing what was written gives the same text again,
// and the settings put into it are the settings read back, the window's bounds too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "ui/ini_file.h"
#include "ui/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drevik;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  IniFile ini = IniFile::Parse(text);
  const std::string once = ini.Text();
  FUZZ_CHECK(IniFile::Parse(once).Text() == once);

  Settings settings = SettingsOf(ini);
  PutSettings(ini, settings);
  const std::string written = ini.Text();
  FUZZ_CHECK(IniFile::Parse(written).Text() == written);
  FUZZ_CHECK(SettingsOf(IniFile::Parse(written)) == settings);

  // A window closed in its normal state stores its bounds, whatever they are.
  settings.State = WindowState::Normal;
  if (size >= 4) {
    std::memcpy(&settings.Left, data, sizeof settings.Left);
  }
  settings.Width = static_cast<int>(size);
  PutSettings(ini, settings);
  FUZZ_CHECK(SettingsOf(IniFile::Parse(ini.Text())) == settings);
  return 0;
}
