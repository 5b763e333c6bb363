#pragma once
// The SDK's logger. Every line reads "LumoLogsManager: " + the reporting object's class name +
// ": " + the text, and is written only while the log switch is on, read afresh on every call: the
// ads manager's _LumoLogs, which sits above the SDK core and so is handed in by whoever puts the
// SDK together. A scene node as reporter reads "GameObject". Without a logger component or
// without a switch that reads on (no ads manager in the loaded scenes) nothing is written. A
// component or scene node reports in its own engine; any other reporter names the engine.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/base/Handle.h"
#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

class LumoLogsManager : public engine::Behaviour {
  public:
    // The engine's live logger, looked up like the SDK root's accessor. For immediate use only.
    static LumoLogsManager* instance(engine::Engine& engine);

    template <class T>
    static void DebugLog(const T& thisClass, std::string_view logstring) {
        DebugLog(EngineOf(thisClass), thisClass, logstring);
    }
    template <class T>
    static void DebugLogError(const T& thisClass, std::string_view logsstring) {
        DebugLogError(EngineOf(thisClass), thisClass, logsstring);
    }
    template <class T>
    static void DebugLog(engine::Engine& engine, const T& thisClass, std::string_view logstring) {
        Write(engine, engine::LogLevel::Info, typeid(thisClass), logstring);
    }
    template <class T>
    static void DebugLogError(engine::Engine& engine, const T& thisClass,
                              std::string_view logsstring) {
        Write(engine, engine::LogLevel::Error, typeid(thisClass), logsstring);
    }

    // Where the switch is read, for the engine that writes: null (nothing is written) until set.
    // Set once by whoever puts the SDK together.
    static void SetLogSwitch(bool (*logSwitch)(engine::Engine&));

  private:
    template <class T>
    static engine::Engine& EngineOf(const T& reporter) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return reporter.engine();
        } else {
            static_assert(std::is_same_v<T, engine::GameObject>,
                          "a reporter that is no component or scene node names its engine");
            return engine::EngineOf(reporter);
        }
    }

    static inline bool (*logSwitch_)(engine::Engine&) = nullptr;
    static void Write(engine::Engine& engine, engine::LogLevel level,
                      const std::type_info& reporter, std::string_view text);
};
