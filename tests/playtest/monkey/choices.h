#pragma once

#include <string>

#include "engine/math/random.h"

namespace playtest {

/// Where a monkey's or a hostile peer's choices come from: a generator, or a fuzzer's input.
class Choices {
public:
    virtual ~Choices() = default;

    /// In [low, high); `low` when that is empty.
    virtual int integer(int low, int high) = 0;
    /// In [low, high).
    virtual float real(float low, float high) = 0;
    float real() { return real(0, 1); }
    /// Any bytes at all, a few of them.
    virtual std::string bytes() = 0;
};

class RandomChoices final : public Choices {
public:
    explicit RandomChoices(engine::Random& random) : random_(random) {}

    int integer(int low, int high) override { return random_.integer(low, high); }
    float real(float low, float high) override { return random_.real(low, high); }
    std::string bytes() override;

private:
    engine::Random& random_;
};

}  // namespace playtest
