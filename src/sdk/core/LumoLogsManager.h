#pragma once
// The SDK's logger. Every line reads "LumoLogsManager: " + the reporting object's class name +
// ": " + the text, and is written only while the log switch is on, read afresh on every call: the
// ads manager's _LumoLogs, which sits above the SDK core and so is handed in by whoever puts the
// SDK together. A scene node as reporter reads "GameObject". Without a logger component or
// without a switch that reads on (no ads manager in the loaded scenes) nothing is written.
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/Handle.h"
#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"

class LumoLogsManager : public engine::Behaviour {
  public:
    // The live logger, looked up like the SDK root's accessor. For immediate use only.
    static LumoLogsManager* instance();

    template <class T>
    static void DebugLog(const T& thisClass, std::string_view logstring) {
        Write(engine::LogLevel::Info, typeid(thisClass), logstring);
    }
    template <class T>
    static void DebugLogError(const T& thisClass, std::string_view logsstring) {
        Write(engine::LogLevel::Error, typeid(thisClass), logsstring);
    }

    // Where the switch is read: null (nothing is written) until set.
    static void SetLogSwitch(bool (*logSwitch)());

  private:
    static inline bool (*logSwitch_)() = nullptr;
    static void Write(engine::LogLevel level, const std::type_info& reporter,
                      std::string_view text);
    static inline engine::Handle<LumoLogsManager> instance_;
};
