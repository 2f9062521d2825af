#pragma once

#include <any>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Node;
struct CallInfo;
struct ReadContext;

/// Calls that a scene wired to a field, made in order when it is fired. They reach inactive objects too; one whose
/// target has been destroyed is passed over.
///
///     PalancaOn:
///       - /Ground/StairGate: puerta.UnlockDoor
///       - /Ground/HallLight: [lightControl.SetIntensityLight, 1.4, 2]
///       - Sparks: [Object.set_active, true]
class EventList {
public:
    void fire() const { fire_with({}); }
    bool empty() const { return calls_.empty(); }

    /// `passed` is the type of the value that the event carries, or null.
    void read(const Node& node, const ReadContext& context, const std::type_info* passed);

protected:
    void fire_with(std::span<const std::any> value) const;

private:
    struct WiredCall {
        Ref<Entity> target;
        const CallInfo* call;
        std::vector<std::any> args;
        bool takes_value;
    };

    static WiredCall read_call(const Node& node, const ReadContext& context, const std::type_info* passed);

    std::vector<WiredCall> calls_;
};

/// An event list that carries a value. A call that takes one T, and for which the scene gives no argument, gets it.
template <class T>
class EventListOf : public EventList {
public:
    void fire(const T& value) const {
        const std::any packed = value;
        fire_with({&packed, 1});
    }
};

inline void read_value(EventList& list, const Node& node, const ReadContext& context) {
    list.read(node, context, nullptr);
}

template <class T>
void read_value(EventListOf<T>& list, const Node& node, const ReadContext& context) {
    list.read(node, context, &typeid(T));
}

}  // namespace engine
