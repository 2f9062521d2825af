/*
 * Pins down the wire format by a round trip, by exact bytes and by a table of broken messages that
 * must be refused, and checks how text becomes a host and a port.
 */
#include "rooms/protocol/codec.h"

#include <gmock/gmock.h>

#include "rooms/transport/address.h"

namespace rooms::testing {
namespace {

TEST(Codec, ValuesKeepTheirTypes) {
    const Values values{true, -7, 2.0f, 0.25f, "año", Float2{1, 2}, Float3{1, -2, 3.5f}, Float4{0, 0, 0, 1}};
    const auto decoded = decode_request(encode_request(Stream{9, values}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<Stream>(*decoded).values, values);
}

TEST(Codec, GreetingIsAsDocumented) {
    // Compares with literal bytes because a round trip would still pass if encoder and decoder
    // changed together.
    EXPECT_EQ(encode_request(Hello{1, "Ana"}), (Bytes{0x92, 0x00, 0x92, 0x01, 0xa3, 'A', 'n', 'a'}));
}

TEST(Codec, RejectsAnythingButOneWholeMessage) {
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"cut short", {0x92, 0x00, 0x92, 0x01, 0xa3, 'A'}},
        {"trailing byte", {0x92, 0x01, 0x90, 0x00}},
        {"unknown kind", {0x92, 0x7f, 0x90}},
        {"missing field", {0x92, 0x00, 0x91, 0x01}},
        {"surplus field", {0x92, 0x01, 0x91, 0x01}},
        {"wrong type", {0x92, 0x03, 0x91, 0x01}},
        {"invalid UTF-8", {0x92, 0x03, 0x91, 0xa1, 0xff}},
        {"unknown audience", {0x92, 0x0c, 0x94, 0x09, 0x01, 0xa1, 'm', 0x90}},
        {"four billion entries", {0xdd, 0xff, 0xff, 0xff, 0xff}},
        {"deep nesting", Bytes(1000, 0x91)},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_FALSE(decode_request(bytes)) << fault;
}

TEST(Address, ParsesHostAndOptionalPort) {
    EXPECT_EQ(Address::parse("localhost").value().port, default_port);
    EXPECT_EQ(Address::parse("localhost:80").value().host, "localhost");
    EXPECT_EQ(Address::parse("localhost:80").value().port, 80);
    // The port must be a whole number from 1 to 65535: 0 and 65536 lie just outside, and "8x" has
    // something after its digit. A colon with nothing behind it does not mean the default port.
    for (const char* text : {"", ":80", "a:", "a:0", "a:65536", "a:-1", "a:8x"}) {
        EXPECT_FALSE(Address::parse(text)) << text;
    }
}

}  // namespace
}  // namespace rooms::testing
