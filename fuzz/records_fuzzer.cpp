// Any bytes as the club file: saving what was loaded and loading it again gives the
// same club, saved as the same bytes; the rating order is a sorted arrangement of the
// club, the exchange procedure's own for small clubs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "club/rating_order.h"
#include "club/record.h"
#include "club/records.h"
#include "common/cp1251.h"
#include "fuzz/fuzz_check.h"
#include "tests/club/exchange_sort.h"

namespace {

constexpr std::size_t ReferenceLimit = 200;  // members the quadratic reference sorts quickly

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drevik;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParsedRecords loaded = ParseRecords(bytes);
  FUZZ_CHECK(loaded.records.size() * RecordSize + loaded.leftover == size);
  const std::string saved = PackRecords(loaded.records);
  const ParsedRecords reloaded = ParseRecords(saved);
  FUZZ_CHECK(reloaded.leftover == 0);
  FUZZ_CHECK(reloaded.records == loaded.records);
  FUZZ_CHECK(PackRecords(reloaded.records) == saved);

  std::vector<std::int32_t> ratings;
  for (const MemberRecord& r : loaded.records) {
    ratings.push_back(r.Rating);
    FUZZ_CHECK(Text(r.Name).size() <= NameCapacity);
    FromCp1251(Text(r.Name));
  }
  const std::vector<std::size_t> order = ExchangeRatingOrder(ratings);
  FUZZ_CHECK(order.size() == ratings.size());
  std::vector<bool> seen(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    FUZZ_CHECK(order[i] < order.size() && !seen[order[i]]);
    seen[order[i]] = true;
    FUZZ_CHECK(i == 0 || ratings[order[i - 1]] >= ratings[order[i]]);
  }
  if (ratings.size() <= ReferenceLimit) {
    FUZZ_CHECK(order == test::ExchangeSortReference(ratings));
  }
  return 0;
}
