#pragma once
// The stand-in for the Android side of the bridge (a module, one per run). It numbers the native
// objects that are made, writes every call to the trace, and plays the platform's own part:
//   {"kind": "android", "call": "new", "class": C, "object": id, "args": [...]}
//   {"kind": "android", "call": "method", "class": C, "object": id, "method": M, "args": [...]}
//   {"kind": "android", "call": "static", "class": C, "field": F}
// Object arguments are written as {"object": id, "class": C}. The player class's static
// "currentActivity" is the activity, whose "getApplicationContext" is the application. A native
// plugin's "showAlertBox" (its last text argument the message) puts up an alert box, which stays
// until a front-end dismisses it; headless nobody does, and only the latest few are kept. The
// native objects refer to their bridge by handle, so that one kept past its run reads as gone.
#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/base/Object.h"
#include "platform/engine/Engine.h"

namespace engine {

class AndroidBridge : public EngineModule, public Object {
  public:
    static constexpr const char* kPlayerClass = "engine.android.Player";
    static constexpr const char* kActivityField = "currentActivity";
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kApplicationClass = "android.app.Application";

    int Create(const std::string& className, const std::vector<JavaValue>& args);
    // `object` is one of this bridge's, never null (AndroidJavaObject checks).
    JavaValue Call(const AndroidJavaObject& object, const std::string& method,
                   const std::vector<JavaValue>& args);
    JavaValue GetStatic(const std::string& className, const std::string& field);

    static constexpr std::size_t kKeptAlerts = 4;
    // The messages of the alert boxes up, oldest first.
    const std::vector<std::string>& alerts() const { return alerts_; }
    // The player closes the oldest alert box.
    void DismissAlert();

  private:
    AndroidJavaObject Make(const std::string& className) {
        return AndroidJavaObject(Handle<AndroidBridge>(this), nextId_++, className);
    }

    int nextId_ = 1;
    AndroidJavaObject activity_;
    AndroidJavaObject application_;
    std::vector<std::string> alerts_;
};

}  // namespace engine
