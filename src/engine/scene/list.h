/*
 * Gives a vector whose own index operators and remove_at pass through checked, which throws before
 * the elements are touched. Iterators and the other inherited members keep the rules of
 * std::vector.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void throw_out_of_range(int index, int count);
}

/// A vector indexed by int, where an index outside it throws `ScriptError`.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    int count() const { return static_cast<int>(this->size()); }
    bool has_index(int index) const { return index >= 0 && index < count(); }
    bool contains(const T& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }
    void remove_at(int index) { this->erase(this->begin() + checked(index)); }

    // decltype(auto) passes on exactly what the vector returns, including the proxy object of a
    // List<bool>.
    decltype(auto) operator[](int index) { return Base::operator[](checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](checked(index)); }

private:
    int checked(int index) const {
        // With three items, 0 to 2 pass, while -1 and 3 throw.
        if (!has_index(index)) detail::throw_out_of_range(index, count());
        return index;
    }
};

}  // namespace engine
