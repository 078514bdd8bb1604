#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Never reused within a run; 0 is no object.
using ObjectId = std::uint64_t;

namespace detail {
extern ObjectId* liveIds;  ///< By slot: the id of the object that holds it now.
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
}  // namespace detail

/// Anything that a Handle can refer to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    /// False once destroyed, although the memory of a node or component lasts until the end of that frame.
    bool IsAlive() const { return detail::liveIds[m_slot] == m_id; }

protected:
    /// Makes every handle to this object test false.
    void Retire();

private:
    template <class>
    friend class Handle;

    ObjectId m_id;
    std::uint32_t m_slot;
};

/// A weak reference: converts to a null pointer once its target is destroyed. Going through an empty one throws Error.
/// T may be incomplete wherever the handle is only stored or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target) {
        if (target) {
            const Object& object = *target;
            m_id = object.m_id;
            m_slot = object.m_slot;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_target && detail::liveIds[m_slot] == m_id ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle(typeid(T*));
        return target;
    }

    /// The target's id, also after it is gone.
    ObjectId Id() const { return m_id; }

private:
    T* m_target = nullptr;
    ObjectId m_id = 0;
    std::uint32_t m_slot = 0;
};

}  // namespace engine
