/*
 * Appends "label.Step" entries to one process-wide list, which shows the order of steps across
 * objects. The entries stay until a caller clears Journal.
 */
#include "support/Probe.h"

#include <stdexcept>

#include "platform/engine/Fields.h"

namespace testing_support {

std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Describe(engine::Fields<Probe>& fields) {
    fields.Add("label", &Probe::label)
        .Add("activateOnUpdate", &Probe::activateOnUpdate)
        .Add("throwOnUpdate", &Probe::throwOnUpdate);
}

void Probe::Register() {
    engine::components().Register<Probe>();
}

void Probe::Update() {
    // Noted first, so the journal shows the step even when it throws.
    Note("Update");
    if (throwOnUpdate)
        throw std::runtime_error("boom");
    // The handle may be empty, and a target already switched on is left alone, so later frames do
    // not activate it again.
    if (engine::GameObject* target = activateOnUpdate.Get(); target && !target->activeSelf()) {
        target->SetActive(true);
    }
}

std::vector<std::string> JournalWithoutPhysics() {
    std::vector<std::string> entries;
    for (const auto& entry : Probe::Journal()) {
        if (entry.find(".FixedUpdate") == std::string::npos)
            entries.push_back(entry);
    }
    return entries;
}

}  // namespace testing_support
