// Any bytes as a message from the network, read as the host reads a client's and as a client
// reads the host's: the reader never fails but by a reason, and a message it accepts is written
// back to a text that reads to the same message.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "net/message.h"

namespace {

template <typename Message, typename Read>
void CheckRoundTrip(const QByteArray& bytes, Read read) {
  const auto first = read(bytes);
  if (const auto* message = std::get_if<Message>(&first)) {
    const auto again = read(drevik::net::Write(*message));
    FUZZ_CHECK(std::holds_alternative<Message>(again));
    FUZZ_CHECK(std::get<Message>(again) == *message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drevik::net;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckRoundTrip<ClientMessage>(bytes, ReadClientMessage);
  CheckRoundTrip<HostMessage>(bytes, ReadHostMessage);
  return 0;
}
