#pragma once
// Calls into Android classes, as the game and the SDK make them. Here they reach the bridge's
// stand-in (AndroidBridge) of the engine they were made in, which records every call in the trace
// and answers only what the platform itself provides: the current activity of the player class
// and its application context. Other calls return nothing (null, 0, false, an empty text). An
// object kept past its engine's bridge throws on every call.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Handle.h"

namespace engine {

class AndroidBridge;
class AndroidJavaObject;
class Engine;
using JavaValue = std::variant<std::monostate, bool, int, long long, float, double, std::string,
                               AndroidJavaObject>;

// A reference to a native object; the default one is null. Copies refer to the same object.
class AndroidJavaObject {
  public:
    AndroidJavaObject() = default;
    // Creates a native object of the class in the engine's bridge, with constructor arguments.
    template <class... A>
    AndroidJavaObject(Engine& engine, const std::string& className, A&&... args);

    // Call("m", args...) for no result; Call<R>("m", args...) for the result as R, which is R{}
    // when the answer is of another type or there is none.
    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) const;

    const std::string& className() const { return className_; }
    int id() const { return id_; }  // 0 for null
    explicit operator bool() const { return id_ != 0; }

  private:
    friend class AndroidBridge;
    AndroidJavaObject(Handle<AndroidBridge> bridge, int id, std::string className)
        : bridge_(std::move(bridge)), id_(id), className_(std::move(className)) {}
    JavaValue Invoke(const std::string& method, std::vector<JavaValue> args) const;

    Handle<AndroidBridge> bridge_;
    int id_ = 0;
    std::string className_;
};

// A native class of the engine's bridge, for its static fields.
class AndroidJavaClass {
  public:
    AndroidJavaClass(Engine& engine, std::string className);
    // The field as R; R{} when it is of another type or unknown.
    template <class R>
    R GetStatic(const std::string& field) const;

  private:
    JavaValue Read(const std::string& field) const;
    Handle<AndroidBridge> bridge_;
    std::string className_;
};

namespace detail {
// The engine's bridge, and the id of a new object of the class there.
Handle<AndroidBridge> BridgeOf(Engine& engine);
int CreateJavaObject(const Handle<AndroidBridge>& bridge, const std::string& className,
                     std::vector<JavaValue> args);
// Texts given as literals cross as texts, never as the pointer's truth value.
inline JavaValue ToJava(const char* text) {
    return std::string(text);
}
template <class A>
JavaValue ToJava(A&& value) {
    return JavaValue(std::forward<A>(value));
}
template <class R>
R JavaResult(JavaValue value) {
    if (R* result = std::get_if<R>(&value))
        return std::move(*result);
    return R{};
}
}  // namespace detail

template <class... A>
AndroidJavaObject::AndroidJavaObject(Engine& engine, const std::string& className, A&&... args)
    : bridge_(detail::BridgeOf(engine)),
      id_(detail::CreateJavaObject(bridge_, className, {detail::ToJava(std::forward<A>(args))...})),
      className_(className) {}

template <class R, class... A>
R AndroidJavaObject::Call(const std::string& method, A&&... args) const {
    JavaValue answer = Invoke(method, {detail::ToJava(std::forward<A>(args))...});
    if constexpr (!std::is_void_v<R>)
        return detail::JavaResult<R>(std::move(answer));
}

template <class R>
R AndroidJavaClass::GetStatic(const std::string& field) const {
    return detail::JavaResult<R>(Read(field));
}

}  // namespace engine
