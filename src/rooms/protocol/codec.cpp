/*
 * Turns requests and notices into MessagePack bytes and back. `Writer` and `Reader` walk the same
 * `fields()` tuples, so a change to the shape that one handles must be matched in the other.
 * Records travel as arrays without field names and variants as a pair of index and content, so
 * order alone tells what a value is. Decoding goes through `parse()`, which unpacks within fixed
 * limits and turns the exceptions thrown on a misfit into an empty result.
 */
#include "rooms/protocol/codec.h"

#include <utf8.h>

#include <msgpack.hpp>

#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

// The deepest message is a `RoomJoined` with a vector among a player's properties: variant,
// notice, room, players, player, table, value and vector make 8 levels.
constexpr std::size_t max_nesting = 10;

template <class T>
concept Record = requires(T record) {
    record.fields();
};

class Writer {
public:
    Bytes take() { return std::move(sink_.bytes); }

    template <class T>
    void write(const T& value) {
        if constexpr (Record<T>) {
            std::apply([this](const auto&... fields) { this->write_array(fields...); }, value.fields());
        } else if constexpr (std::is_enum_v<T>) {
            packer_.pack(static_cast<std::underlying_type_t<T>>(value));
        } else {
            packer_.pack(value);
        }
    }

    // The index goes first: `Request(Hello{2, "Ann"})` becomes [0, [2, "Ann"]]. A `Value` is a
    // variant too, so 1.5f travels as [2, 1.5].
    template <class... Ts>
    void write(const std::variant<Ts...>& choice) {
        std::visit([&](const auto& chosen) { write_array(choice.index(), chosen); }, choice);
    }

    // Nil holds the place of a missing value, as the array around it must keep its length.
    template <class T>
    void write(const std::optional<T>& value) {
        if (value) return write(*value);
        packer_.pack_nil();
    }

    template <class T>
    void write(const std::vector<T>& list) {
        packer_.pack_array(list.size());
        for (const T& entry : list) write(entry);
    }

    void write(const Properties& properties) {
        packer_.pack_map(properties.size());
        for (const auto& [key, value] : properties) {
            write(key);
            write(value);
        }
    }

private:
    struct Sink {
        Bytes bytes;
        void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }
    };

    // A record without fields packs as an empty array, so `JoinLobby` becomes [1, []].
    template <class... Ts>
    void write_array(const Ts&... entries) {
        packer_.pack_array(sizeof...(entries));
        (write(entries), ...);
    }

    Sink sink_;
    msgpack::packer<Sink> packer_{sink_};
};

void require(bool condition) {
    if (!condition) throw msgpack::type_error();
}

std::span<const msgpack::object> entries_of(const msgpack::object& source) {
    require(source.type == msgpack::type::ARRAY);
    return {source.via.array.ptr, source.via.array.size};
}

/// Stricter than the library's own conversions, which forgive missing and surplus fields. Throws `type_error`.
struct Reader {
    template <class T>
    static void read(const msgpack::object& source, T& value) {
        if constexpr (Record<T>) {
            std::apply([&](auto&... fields) { read_array(source, fields...); }, value.fields());
        } else if constexpr (std::is_enum_v<T>) {
            // Enums count up from 0, so one upper bound is enough: an `Audience` of 3 is refused,
            // as its `Last` is 2. A number too large for the underlying type already throws in
            // `as`.
            value = static_cast<T>(source.as<std::underlying_type_t<T>>());
            require(value <= T::Last);
        } else {
            source.convert(value);
        }
    }

    template <class... Ts>
    static void read(const msgpack::object& source, std::variant<Ts...>& choice) {
        const auto entries = entries_of(source);
        require(entries.size() == 2);
        const auto wanted = entries[0].as<std::size_t>();
        // Without this check no alternative would match below, and `choice` would silently keep
        // its first one.
        require(wanted < sizeof...(Ts));
        std::size_t index = 0;
        ((index++ == wanted ? read(entries[1], choice.template emplace<Ts>()) : void()), ...);
    }

    template <class T>
    static void read(const msgpack::object& source, std::optional<T>& value) {
        // Nil leaves `value` untouched, which means empty, since messages are read into new
        // objects.
        if (!source.is_nil()) read(source, value.emplace());
    }

    template <class T>
    static void read(const msgpack::object& source, std::vector<T>& list) {
        for (const msgpack::object& entry : entries_of(source)) read(entry, list.emplace_back());
    }

    template <std::size_t N>
    static void read(const msgpack::object& source, std::array<float, N>& numbers) {
        std::apply([&](auto&... each) { read_array(source, each...); }, numbers);
    }

    static void read(const msgpack::object& source, std::string& text) {
        source.convert(text);
        require(utf8::is_valid(text.begin(), text.end()));
    }

    static void read(const msgpack::object& source, Properties& properties) {
        require(source.type == msgpack::type::MAP);
        for (const auto& entry : std::span(source.via.map.ptr, source.via.map.size)) {
            std::string key;
            read(entry.key, key);
            // When a key comes twice, the later value wins.
            read(entry.val, properties[key]);
        }
    }

    template <class... Ts>
    static void read_array(const msgpack::object& source, Ts&... fields) {
        const auto entries = entries_of(source);
        require(entries.size() == sizeof...(fields));
        [[maybe_unused]] std::size_t index = 0;
        (read(entries[index++], fields), ...);
    }
};

/// Unpacks `bytes` and hands the result to `interpret`; none if either finds fault with it.
template <class Interpret>
auto parse(std::span<const std::uint8_t> bytes, Interpret interpret)
    -> std::optional<std::invoke_result_t<Interpret, msgpack::object>> {
    // In order: entries of an array, entries of a map, bytes of a string, of a binary and of an
    // extension, then nesting. The zeros shut out binary and extension content, which no message
    // uses.
    const msgpack::unpack_limit limit(limits::list_entries, limits::list_entries, limits::request_bytes, 0, 0,
                                      max_nesting);
    try {
        std::size_t used = 0;
        const auto unpacked =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), used, nullptr, nullptr, limit);
        // Unpacking stops after one object, so surplus bytes have to be refused here.
        require(used == bytes.size());
        // The result must own its data, because the object lives in `unpacked`, which ends with
        // this block.
        return interpret(unpacked.get());
    } catch (const msgpack::unpack_error&) {
        return std::nullopt;
    } catch (const msgpack::type_error&) {
        return std::nullopt;
    }
}

template <class Message>
Message read_message(const msgpack::object& source) {
    Message message;
    Reader::read(source, message);
    return message;
}

template <class Message>
Bytes write_message(const Message& message) {
    Writer writer;
    writer.write(message);
    return writer.take();
}

}  // namespace

Bytes encode_request(const Request& request) {
    return write_message(request);
}

Bytes encode_notice(const Notice& notice) {
    return write_message(notice);
}

std::optional<Request> decode_request(std::span<const std::uint8_t> bytes) {
    return parse(bytes, read_message<Request>);
}

std::optional<Notice> decode_notice(std::span<const std::uint8_t> bytes) {
    return parse(bytes, read_message<Notice>);
}

// Looks no further than the first field, so a longer greeting still yields its version: [0, [3,
// "Ann", true]] gives 3, though `decode_request` refuses it for its third field.
std::optional<std::uint32_t> greeting_version(std::span<const std::uint8_t> bytes) {
    return parse(bytes, [](const msgpack::object& source) {
        const auto message = entries_of(source);
        require(message.size() == 2 && message[0].as<std::size_t>() == Request(Hello{}).index());
        const auto fields = entries_of(message[1]);
        require(!fields.empty());
        return fields[0].as<std::uint32_t>();
    });
}

}  // namespace rooms
