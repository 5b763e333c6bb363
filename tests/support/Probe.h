#pragma once
// A behaviour for engine tests that writes each lifecycle step it receives to a journal, and can
// be told by scene data to switch another object on or to throw in its frame step.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace testing_support {

class Probe : public engine::Behaviour {
  public:
    static std::vector<std::string>& Journal();
    static void Describe(engine::Fields<Probe>& fields);
    static void Register();

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override;
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::string label;
    engine::Handle<engine::GameObject> activateOnUpdate;
    bool throwOnUpdate = false;

  private:
    void Note(const char* step) { Journal().push_back(label + "." + step); }
};

// The journal without FixedUpdate entries, which depend on frame timing.
std::vector<std::string> JournalWithoutPhysics();

}  // namespace testing_support
