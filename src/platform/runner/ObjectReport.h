#pragma once
// What a player would see of an object, for the "inspect" step and for tests:
//   {"step": "inspect", "path": "Canvas/Menu/Cash"}
// writes one trace line {"kind": "inspect", "path", "active" (in the hierarchy), "position"
// [x, y, z] (world), "components": [{"type": "Text", "text": ..., "color": "#RRGGBBAA"}, ...]}.
// Each module describes its own component types (Add, next to its steps); components of types
// nobody describes are left out. A path with no object writes {"path", "found": false}.
#include <functional>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Trace.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"

namespace engine {

class ScenarioSteps;

class Inspect {
  public:
    using Describer = std::function<void(const Component&, Trace::Fields&)>;

    template <class T>
    static void Add(std::function<void(const T&, Trace::Fields&)> describe) {
        Register(ComponentType::Of<T>().name, [describe](const Component& c, Trace::Fields& out) {
            describe(static_cast<const T&>(c), out);
        });
    }
    // The trace fields of the object (without "path").
    static Trace::Fields Describe(const GameObject& object);
    static std::string ColorText(Color color);

  private:
    static void Register(const std::string& typeName, Describer describe);
};

void AddInspectStep(ScenarioSteps& steps);

}  // namespace engine
