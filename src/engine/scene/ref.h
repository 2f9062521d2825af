#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

class Entity;

namespace detail {

/// Outlives its entity for as long as a reference points at it.
struct Lifetime {
    Entity* target;
    int holders = 1;

    void release() {
        if (--holders == 0) forget();
    }
    void forget();
};

[[noreturn]] void throw_none(const std::type_info& type);

}  // namespace detail

/// What objects and components share: they can be destroyed, and a `Ref` to them notices.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// False once destroyed. The memory itself stays until the end of the frame.
    bool alive() const { return lifetime_->target != nullptr; }

    /// Takes effect at the end of the frame, or of the frame in which `delay` seconds have passed.
    void destroy(float delay = 0);
    virtual void destroy_now() = 0;

protected:
    Entity();
    void expire() { lifetime_->target = nullptr; }

private:
    template <class>
    friend class Ref;

    detail::Lifetime* lifetime_;
};

/// A handle that reads as none once its target is destroyed. Using one that is none throws `ScriptError`.
/// A forward declaration of T is enough to hold, copy and test one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target ? static_cast<const Entity*>(target)->lifetime_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.lifetime_) {}
    Ref(Ref&& other) noexcept : lifetime_(std::exchange(other.lifetime_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.lifetime_) {}
    ~Ref() {
        if (lifetime_) lifetime_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(lifetime_, other.lifetime_);
        return *this;
    }

    explicit operator bool() const { return entity() != nullptr; }
    /// Null when none.
    T* get() const { return static_cast<T*>(entity()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::throw_none(typeid(T));
        return get();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.entity() == b.entity(); }

private:
    template <class>
    friend class Ref;

    explicit Ref(detail::Lifetime* lifetime) : lifetime_(lifetime) {
        if (lifetime_) ++lifetime_->holders;
    }
    Entity* entity() const { return lifetime_ ? lifetime_->target : nullptr; }

    detail::Lifetime* lifetime_ = nullptr;
};

}  // namespace engine
