/*
 * Builds a random request or notice by walking its fields recursively, encodes it and now and then
 * spoils the bytes. Filler draws from the MessageSource that made it, so both read the same input,
 * and the order of the draws decides the message. The overloads of fill call one another until
 * they reach numbers, text and enums.
 */
#include "fuzz/message_source.h"

#include <cstring>

#include "rooms/protocol/codec.h"
#include "rooms/protocol/limits.h"

namespace rooms::testing {
namespace {

constexpr std::size_t stock = 5;

/// Fills in any message, field by field.
struct Filler {
    MessageSource& source;
    FuzzedDataProvider& input;

    template <class T>
    void fill(T& value) {
        if constexpr (std::is_enum_v<T>) {
            // Last has to be the highest enumerator, and the values have to run from 0 without
            // gaps.
            value = static_cast<T>(source.below(static_cast<std::size_t>(T::Last) + 1));
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(source.below(stock));
        } else {
            std::apply([this](auto&... fields) { (this->fill(fields), ...); }, value.fields());
        }
    }

    void fill(ViewId& view) { view = spawned_view(source.below(stock), source.below(stock)); }
    void fill(Hello& hello) {
        hello.version = protocol_version;
        fill(hello.nickname);
    }

    void fill(float& number) {
        const auto bits = input.ConsumeIntegral<std::uint32_t>();
        // The bits are drawn unfiltered, so NaN and infinity can turn up as well.
        std::memcpy(&number, &bits, sizeof number);
    }

    void fill(std::string& text) {
        const std::size_t choice = source.below(2 * stock);
        // One choice in ten is free text; the others give "1" to "9".
        text = choice == 0 ? input.ConsumeRandomLengthString() : std::to_string(choice);
    }

    template <std::size_t N>
    void fill(std::array<float, N>& numbers) {
        for (float& number : numbers) fill(number);
    }

    template <class T>
    void fill(std::optional<T>& value) {
        if (input.ConsumeBool()) fill(value.emplace());
    }

    template <class T>
    void fill(std::vector<T>& list) {
        list.resize(source.below(stock));
        for (T& entry : list) fill(entry);
    }

    void fill(Properties& properties) {
        for (std::size_t left = source.below(stock); left > 0; --left) {
            std::string key;
            fill(key);
            fill(properties[key]);
        }
    }

    template <class... Ts>
    void fill(std::variant<Ts...>& choice) {
        // A variant takes its alternative at compile time, so the drawn index picks from an array
        // with one blank of each.
        const std::variant<Ts...> blanks[] = {Ts{}...};
        choice = blanks[source.below(sizeof...(Ts))];
        std::visit([this](auto& chosen) { this->fill(chosen); }, choice);
    }
};

}  // namespace

Bytes MessageSource::request() {
    Request request;
    Filler{*this, input_}.fill(request);
    return sometimes_damaged(encode_request(request));
}

Bytes MessageSource::notice() {
    Notice notice;
    Filler{*this, input_}.fill(notice);
    return sometimes_damaged(encode_notice(notice));
}

Bytes MessageSource::sometimes_damaged(Bytes message) {
    constexpr std::size_t one_in = 16;
    // An exhausted input draws 0, which does no damage; 1 and 2 are the damaged cases out of 16.
    switch (below(one_in)) {
        case 1: message[below(message.size())] = input_.ConsumeIntegral<std::uint8_t>(); return message;
        case 2: return input_.ConsumeBytes<std::uint8_t>(below(2 * limits::request_bytes));
        default: return message;
    }
}

}  // namespace rooms::testing
