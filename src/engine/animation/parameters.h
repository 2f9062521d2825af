#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An input of a controller. Whatever its kind, its value is held as a float; a flag or a trigger is 0 or 1.
struct AnimatorParameter {
    std::string name;
    float initial = 0;
    bool is_trigger = false;
};

/// The index of the parameter of that name, or -1.
int find_parameter(std::span<const AnimatorParameter> parameters, std::string_view name);

/// A test of parameters, such as "action == 2 and not crouched or slide". An empty one always holds.
class AnimatorCondition {
public:
    AnimatorCondition() = default;
    /// Throws LoadError if the text is malformed or names an unknown parameter.
    AnimatorCondition(std::string_view text, std::span<const AnimatorParameter> parameters);

    /// Whether it holds. If so, the triggers that made it hold are used up.
    bool take(std::span<float> values) const;

private:
    enum Outcome { Less = 1, Equal = 2, Greater = 4 };

    struct Comparison {
        int parameter = 0;
        int accepted = Less | Greater;  ///< outcomes of comparing the parameter with `number`
        float number = 0;
        bool is_trigger = false;

        bool holds(float value) const { return accepted & (value < number ? Less : value > number ? Greater : Equal); }
    };

    static Comparison parse_comparison(const std::string& text, std::span<const AnimatorParameter> parameters);

    std::vector<std::vector<Comparison>> alternatives_;
};

}  // namespace engine
