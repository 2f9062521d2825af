#pragma once

#include <vector>

namespace engine {

/// A smooth curve through keys. Before the first key and after the last it holds their values.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    void replace_key(int index, Key key);
    const std::vector<Key>& keys() const { return keys_; }

private:
    void sort_keys();

    std::vector<Key> keys_;
};

}  // namespace engine
