#pragma once

#include <memory>

#include "engine/scene/ref.h"

namespace engine {

/// Shared, immutable data such as a clip or a mesh. In YAML: its name. Using an empty one throws `ScriptError`.
template <class T>
class Asset : public std::shared_ptr<const T> {
public:
    using std::shared_ptr<const T>::shared_ptr;
    Asset(std::shared_ptr<const T> data) : std::shared_ptr<const T>(std::move(data)) {}

    const T& operator*() const { return *operator->(); }
    const T* operator->() const {
        if (!*this) detail::throw_none(typeid(T));
        return this->get();
    }
};

}  // namespace engine
