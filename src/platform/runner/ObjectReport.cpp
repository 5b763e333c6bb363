/*
 * Turns an object into trace fields, leaving each component to the describer registered under its
 * type name. Modules fill the shared table through Inspect::Add, Describe reads it, and the
 * inspect step writes the result to the trace. A type must be registered before the step runs, or
 * its components are left out.
 */
#include "platform/runner/ObjectReport.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Transform.h"
#include "platform/runner/ScenarioSteps.h"

namespace engine {

namespace {
std::map<std::string, Inspect::Describer>& Describers() {
    // Built on first use, so a registration made while other files' statics are being set up still
    // finds a table.
    static std::map<std::string, Inspect::Describer> describers;
    return describers;
}

int Channel(float value) {
    // 0.5 gives 127.5 and rounds to 128 (80 in hex); fmax turns a NaN into 0.
    return static_cast<int>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
}
}  // namespace

void Inspect::Register(const std::string& typeName, Describer describe) {
    // A second registration for a type replaces the first.
    Describers().insert_or_assign(typeName, std::move(describe));
}

std::string Inspect::ColorText(Color color) {
    // '#', eight hex digits and the closing null make exactly 10.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(color.r), Channel(color.g),
                  Channel(color.b), Channel(color.a));
    return text;
}

Trace::Fields Inspect::Describe(const GameObject& object) {
    const Vector3 position = object.transform().position();
    Trace::Fields fields{{"active", object.activeInHierarchy()},
                         {"position", {position.x, position.y, position.z}}};
    Trace::Fields components = Trace::Fields::array();
    for (const auto& component : object.Components()) {
        auto describer = Describers().find(component->TypeName());
        if (describer == Describers().end())
            continue;
        Trace::Fields entry{{"type", component->TypeName()}};
        describer->second(*component, entry);
        components.push_back(std::move(entry));
    }
    fields["components"] = std::move(components);
    return fields;
}

void AddInspectStep(ScenarioSteps& steps) {
    steps.Add("inspect", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"path"});
        // Read while the script loads and captured as a copy; the object itself is looked up when
        // the step runs.
        std::string path = args.Text("path");
        return std::make_unique<ActionStep>([path](Engine& engine) {
            Trace::Fields fields{{"path", path}};
            if (const GameObject* object = FindObject(engine.scenes(), path, Inactive::Included))
                fields.update(Inspect::Describe(*object));
            else
                fields["found"] = false;
            engine.trace().Write("inspect", fields);
        });
    });
}

}  // namespace engine
