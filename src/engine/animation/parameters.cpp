/*
 * Reads condition text once into alternatives of comparisons, then tests these against current
 * values. The constructor splits at " or " before " and ", so "and" binds tighter, and
 * parse_comparison() turns each name into an index. take() works by those indices alone, so its
 * values must stand in the same order as the parameters given to the constructor.
 */
#include "engine/animation/parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/scene/log.h"

namespace engine {
namespace {

// Text without the separator, even empty text, comes back whole, so there is always at least one
// piece.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace

int find_parameter(std::span<const AnimatorParameter> parameters, std::string_view name) {
    const auto found = std::find_if(parameters.begin(), parameters.end(),
                                    [&](const AnimatorParameter& parameter) { return parameter.name == name; });
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

AnimatorCondition::AnimatorCondition(std::string_view text, std::span<const AnimatorParameter> parameters) {
    for (const std::string& alternative : split(text, " or ")) {
        std::vector<Comparison>& comparisons = alternatives_.emplace_back();
        for (const std::string& term : split(alternative, " and ")) {
            comparisons.push_back(parse_comparison(term, parameters));
        }
    }
}

AnimatorCondition::Comparison AnimatorCondition::parse_comparison(const std::string& text,
                                                                  std::span<const AnimatorParameter> parameters) {
    // Each operator is the set of outcomes it accepts, as bits: "<=" is 1 | 2 = 3, which lets Less
    // and Equal through but not Greater, 4.
    static const std::map<std::string, int> operators{
        {"==", Equal},        {"!=", Less | Greater}, {"<", Less},
        {"<=", Less | Equal}, {">", Greater},         {">=", Greater | Equal},
    };
    // A name alone keeps the defaults and so holds for values below or above 0; "not" accepts only
    // Equal to 0.
    Comparison comparison;
    std::istringstream words(text);
    std::string name;
    std::string word;
    bool sound = static_cast<bool>(words >> name);
    if (name == "not") {
        sound = static_cast<bool>(words >> name);
        comparison.accepted = Equal;
    } else if (words >> word) {
        sound = operators.contains(word) && words >> comparison.number;
        if (sound) comparison.accepted = operators.at(word);
    }
    // A word left over is an error too, so "action == 2 3" is refused.
    if (!sound || words >> word) throw LoadError(fmt::format("cannot read the condition '{}'", text));

    comparison.parameter = find_parameter(parameters, name);
    if (comparison.parameter < 0) throw LoadError(fmt::format("unknown parameter '{}'", name));
    comparison.is_trigger = parameters[comparison.parameter].is_trigger;
    return comparison;
}

bool AnimatorCondition::take(std::span<float> values) const {
    const auto holds = [&](const Comparison& comparison) { return comparison.holds(values[comparison.parameter]); };
    for (const std::vector<Comparison>& comparisons : alternatives_) {
        if (!std::all_of(comparisons.begin(), comparisons.end(), holds)) continue;
        // Triggers are cleared only after the whole alternative holds; one that fails halfway uses
        // up nothing, and later alternatives keep theirs.
        for (const Comparison& comparison : comparisons) {
            if (comparison.is_trigger) values[comparison.parameter] = 0;
        }
        return true;
    }
    return alternatives_.empty();
}

}  // namespace engine
