#pragma once
// A scenario step's arguments, checked: a bad one fails naming the step and the key.
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class StepArgs {
  public:
    StepArgs(const nlohmann::ordered_json& step, std::string where)
        : step_(step), where_(std::move(where)) {}

    const std::string& Where() const { return where_; }
    bool Has(const std::string& key) const { return step_.contains(key); }
    const nlohmann::ordered_json& Raw(const std::string& key) const;
    std::string Text(const std::string& key) const;
    double Number(const std::string& key) const;
    long long Integer(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& message) const;
    // Fails on any key but "step" and the allowed ones.
    void Only(std::initializer_list<const char*> allowed) const;

  private:
    const nlohmann::ordered_json& step_;
    std::string where_;
};

}  // namespace engine
