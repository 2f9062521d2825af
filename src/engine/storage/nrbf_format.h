/*
 * Gives names to the bytes that tell records, member types and arrays apart in a stream. The
 * parser copies a byte straight into these enums, so a value can match no enumerator and must be
 * tested before it is relied on.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// The numbers and names of [MS-NRBF] that the reader and the writer share.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

// The order matters: the parser tests for the ranges `ClassWithId` to `ClassWithMembersAndTypes`
// and `PrimitiveArray` to `StringArray`.
enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    None = 0,  ///< not in the format: marks a value that is a record of its own
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// From `SingleOffset` on, a shape also carries a lower bound for each dimension; the parser
// compares by order to find these.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr std::string_view list_class = "System.Collections.Generic.List`1";
inline constexpr std::string_view list_items = "_items";
inline constexpr std::string_view list_size = "_size";
inline constexpr std::string_view list_version = "_version";

struct Member;
Primitive primitive_of(const Member& member);

}  // namespace engine::nrbf
