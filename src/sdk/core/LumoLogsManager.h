#pragma once
// The SDK's logger. Every line reads "LumoLogsManager: " + the reporting object's class name +
// ": " + the text, and is written only while the ads manager's log switch (_LumoLogs) is on, read
// afresh on every call. A scene node as reporter reads "GameObject". Without a logger component
// or without an ads manager in the loaded scenes nothing is written.
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"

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

  private:
    static void Write(engine::LogLevel level, const std::type_info& reporter,
                      std::string_view text);
    static inline engine::Handle<LumoLogsManager> instance_;
};
