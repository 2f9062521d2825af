#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "rooms/protocol/types.h"

namespace rooms::testing {

/// Turns a fuzzer's input into messages. Most are well-formed, with names and ids from a small stock so that they
/// meet and get past the decoder; the others are damaged or plain noise.
class MessageSource {
public:
    MessageSource(const std::uint8_t* data, std::size_t size) : input_(data, size) {}

    bool is_empty() { return input_.remaining_bytes() == 0; }
    std::size_t below(std::size_t limit) { return input_.ConsumeIntegralInRange<std::size_t>(0, limit - 1); }

    Bytes request();
    Bytes notice();

private:
    Bytes sometimes_damaged(Bytes message);

    FuzzedDataProvider input_;
};

}  // namespace rooms::testing
