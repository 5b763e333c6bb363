/*
 * Answers Java calls on the desktop by tracing them and imitating the few that matter: the current
 * activity, its application context and alert boxes. AndroidJavaClass and AndroidJavaObject
 * forward to the engine's AndroidBridge module, which hands out object ids and keeps the pending
 * alerts. Other calls and fields return an empty JavaValue.
 */
#include "platform/android/AndroidBridge.h"

#include <stdexcept>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

Trace::Fields ToTrace(const std::vector<JavaValue>& args) {
    // Starts as an array, so a call without arguments is traced as [] and not as null.
    Trace::Fields list = Trace::Fields::array();
    for (const JavaValue& arg : args) {
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    list.push_back(nullptr);
                } else if constexpr (std::is_same_v<V, AndroidJavaObject>) {
                    // A null object and an empty value both become JSON null; a live object is
                    // traced by id and class, and the remaining types go in as plain values.
                    if (value) {
                        list.push_back({{"object", value.id()}, {"class", value.className()}});
                    } else {
                        list.push_back(nullptr);
                    }
                } else {
                    list.push_back(value);
                }
            },
            arg);
    }
    return list;
}

}  // namespace

int AndroidBridge::Create(const std::string& className, const std::vector<JavaValue>& args) {
    // The counter only goes up, so an id identifies one object throughout the bridge's life.
    const int id = nextId_++;
    engine().trace().Write(
        "android",
        {{"call", "new"}, {"class", className}, {"object", id}, {"args", ToTrace(args)}});
    return id;
}

JavaValue AndroidBridge::Call(const AndroidJavaObject& object, const std::string& method,
                              const std::vector<JavaValue>& args) {
    engine().trace().Write("android", {{"call", "method"},
                                       {"class", object.className()},
                                       {"object", object.id()},
                                       {"method", method},
                                       {"args", ToTrace(args)}});
    if (method == "showAlertBox") {
        // Searches from the end, so the last text argument is the one kept: ("Title", "Message",
        // 3) stores "Message". A call without any text stores no alert.
        for (auto arg = args.rbegin(); arg != args.rend(); ++arg) {
            if (const auto* message = std::get_if<std::string>(&*arg)) {
                // At the limit the oldest alert makes room, so the list never grows past
                // kKeptAlerts.
                if (alerts_.size() == kKeptAlerts)
                    alerts_.erase(alerts_.begin());
                alerts_.push_back(*message);
                break;
            }
        }
    }
    // Matched by id, so any AndroidJavaObject referring to the activity from GetStatic gets an
    // answer.
    if (object.id() == activity_.id() && method == "getApplicationContext") {
        // Made on first use and then kept, so repeated calls return the same object id.
        if (!application_)
            application_ = Make(kApplicationClass);
        return application_;
    }
    return {};
}

JavaValue AndroidBridge::GetStatic(const std::string& className, const std::string& field) {
    engine().trace().Write("android", {{"call", "static"}, {"class", className}, {"field", field}});
    if (className == kPlayerClass && field == kActivityField) {
        // Kept for the same reason, and because Call compares against this object's id to
        // recognise the activity.
        if (!activity_)
            activity_ = Make(kActivityClass);
        return activity_;
    }
    return {};
}

void AndroidBridge::DismissAlert() {
    // Alerts are appended at the back, so the front one is the oldest and goes first.
    if (!alerts_.empty())
        alerts_.erase(alerts_.begin());
}

namespace detail {
Handle<AndroidBridge> BridgeOf(Engine& engine) {
    return &engine.Module<AndroidBridge>();
}

int CreateJavaObject(const Handle<AndroidBridge>& bridge, const std::string& className,
                     std::vector<JavaValue> args) {
    return bridge->Create(className, args);
}
}  // namespace detail

JavaValue AndroidJavaObject::Invoke(const std::string& method, std::vector<JavaValue> args) const {
    // Checked before the bridge is reached, so a call on a null object throws with the method's
    // name and leaves no trace entry.
    if (!*this)
        throw std::invalid_argument("Android call \"" + method + "\" on a null object");
    return bridge_->Call(*this, method, args);
}

AndroidJavaClass::AndroidJavaClass(Engine& engine, std::string className)
    : bridge_(detail::BridgeOf(engine)), className_(std::move(className)) {}

JavaValue AndroidJavaClass::Read(const std::string& field) const {
    return bridge_->GetStatic(className_, field);
}

}  // namespace engine
