#pragma once
// Handle<T>: the one reference type for scene objects and components that the game keeps. It
// reads as null once its target is destroyed; dereferencing a null handle throws NullReference.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/base/Object.h"

namespace engine {

class NullReference : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Readable type name for messages ("GamePlayManager", "GameObject").
std::string TypeNameOf(const std::type_info& info);

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(id_)); }
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T& Checked() const {
        T* target = Get();
        if (!target)
            throw NullReference("null reference to " + TypeNameOf(typeid(T)));
        return *target;
    }

    ObjectId id_;
};

}  // namespace engine
