#pragma once

#include <any>
#include <span>

#include "engine/math/math.h"
#include "engine/net/room.h"

namespace engine {

/// What can travel: bool, int, float, text, `Vec2`, `Vec3` and `Quat`.
template <class T>
NetValue to_wire(const T& value) {
    if constexpr (std::is_same_v<T, Vec2>) {
        return rooms::Float2{value.x, value.y};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return rooms::Float3{value.x, value.y, value.z};
    } else if constexpr (std::is_same_v<T, Quat>) {
        return rooms::Float4{value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else {
        return NetValue(std::in_place_type<T>, value);
    }
}

/// The values in the types that `to_wire` took, rotations normalised. None if a number is not finite.
std::optional<std::vector<std::any>> from_wire(const NetValues& values);

class RecordWriter {
public:
    template <class... Ts>
    void write(const Ts&... fields) {
        (values.push_back(to_wire(fields)), ...);
    }

    NetValues values;
};

class RecordReader {
public:
    explicit RecordReader(std::span<const std::any> values) : rest_(values) {}

    /// Sets all of `fields` or, if the record does not go on with those types, none.
    template <class... Ts>
    bool read(Ts&... fields) {
        std::size_t index = 0;
        intact_ = intact_ && rest_.size() >= sizeof...(Ts) && ((rest_[index++].type() == typeid(Ts)) && ...);
        if (!intact_) return false;
        ((fields = std::any_cast<Ts>(rest_.front()), rest_ = rest_.subspan(1)), ...);
        return true;
    }

    bool is_intact() const { return intact_; }

private:
    std::span<const std::any> rest_;
    bool intact_ = true;
};

/// A component that implements this is observed by the `NetView` of its object: ten times a second the owner writes
/// a record and the copies read it. A record may be lost, so each must stand alone.
class Observed {
public:
    virtual void write_record(RecordWriter& record) = 0;
    virtual void read_record(RecordReader& record) = 0;

protected:
    ~Observed() = default;
};

}  // namespace engine
