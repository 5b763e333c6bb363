#pragma once
// The rules that a common analytics service holds event names to: at most 40 characters, only
// letters, digits and "_", a letter first, and none of the prefixes that the service keeps for
// itself. Switched on by "ValidateEventNames" of the analytics document: "warn" reports each
// breaking name once and sends it as it is, "fix" reports it once and sends its fixed form.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonNode.h"

class LumoEventNameRules {
  public:
    enum class Mode { Off, Warn, Fix };

    static constexpr std::size_t kMaxLength = 40;
    static constexpr std::string_view kReservedPrefixes[] = {"firebase_", "google_", "ga_"};

    // Reads the mode of an applied analytics document; a value other than "warn" or "fix" is
    // warned about and leaves the rules off.
    void Configure(const engine::JsonNode& document);
    Mode mode() const { return mode_; }

    // The rules `name` breaks, each as a short text; empty when it breaks none.
    static std::vector<std::string> Broken(std::string_view name);
    // The name with every other character made "_", "e_" before a first character that is not a
    // letter, "lumo_" before a reserved prefix, cut to 40 characters.
    static std::string Fixed(std::string_view name);

    // The name to send: as it is, or fixed; a breaking name is reported the first time only,
    // through `report`.
    template <class Report>
    std::string Apply(const std::string& name, Report report) {
        if (mode_ == Mode::Off)
            return name;
        const std::vector<std::string> broken = Broken(name);
        if (broken.empty())
            return name;
        const std::string fixed = mode_ == Mode::Fix ? Fixed(name) : name;
        if (reported_.insert(name).second) {
            std::string rules;
            for (const std::string& rule : broken)
                rules += (rules.empty() ? "" : "; ") + rule;
            report("Event name \"" + name + "\" breaks the analytics naming rules: " + rules +
                   (mode_ == Mode::Fix ? "; sent as \"" + fixed + "\"" : "; sent as it is"));
        }
        return fixed;
    }

  private:
    Mode mode_ = Mode::Off;
    std::set<std::string> reported_;
};
