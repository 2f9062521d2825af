#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Calls its listeners in the order they subscribed. A listener added during a raise waits for the next one; one
/// removed during a raise is not called. A destroyed listener drops out by itself.
template <class... Args>
class Event {
public:
    /// Listens until the component is next disabled: call it in `enabled`. `listener` is a method or a lambda.
    template <class Owner, class Listener>
    void listen(Owner* owner, Listener listener) {
        add(owner, listener).until_disabled = owner->times_disabled();
    }

    /// Listens until `unsubscribe`, or until the owner is destroyed.
    template <class Owner, class Listener>
    void subscribe(Owner* owner, Listener listener) {
        add(owner, listener);
    }

    template <class Owner, class Method>
    void unsubscribe(Owner* owner, Method method) {
        for (const auto& entry : entries_) {
            if (entry->owner.get() == owner && entry->method == identify(method)) entry->owner = nullptr;
        }
    }

    void raise(const Args&... args) const {
        // A copy, because a listener may subscribe others or destroy the event itself.
        for (const auto& entry : std::vector(entries_)) {
            if (entry->is_current()) guarded(*entry->owner, [&] { entry->call(args...); });
        }
    }

private:
    using MethodId = std::array<char, sizeof(void (Component::*)())>;

    struct Entry {
        Ref<Component> owner;
        MethodId method{};
        std::function<void(const Args&...)> call;
        std::optional<std::uint32_t> until_disabled;

        bool is_current() const { return owner && (!until_disabled || *until_disabled == owner->times_disabled()); }
    };

    template <class Method>
    static MethodId identify(Method method) {
        MethodId id;
        std::memcpy(id.data(), &method, sizeof id);
        return id;
    }

    template <class Owner, class Listener>
    Entry& add(Owner* owner, Listener listener) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->is_current(); });
        Entry& entry = *entries_.emplace_back(std::make_shared<Entry>());
        entry.owner = owner;
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            entry.method = identify(listener);
            entry.call = [owner, listener](const Args&... args) { (owner->*listener)(args...); };
        } else {
            entry.call = std::move(listener);
        }
        return entry;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
