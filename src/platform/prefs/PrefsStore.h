#pragma once
// The platform's persistent key-value store of 32-bit signed integers. Keys are case-sensitive
// byte strings. Main thread only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;

    // The stored value, or defaultValue when the key is absent.
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    // Stores the value; it is durable against a process kill once this returns.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every stored pair, sorted by key (byte order).
    virtual std::vector<std::pair<std::string, int>> AllValues() = 0;
};

}  // namespace engine
