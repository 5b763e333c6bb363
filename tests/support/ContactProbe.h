#pragma once
// A behaviour for physics tests that writes each trigger and collision callback it receives to a
// journal per pair ("Car<Gate": what Car heard about Gate), with the frame it came in.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace testing_support {

class ContactProbe : public engine::Behaviour {
  public:
    using Journal = std::map<std::string, std::vector<std::string>>;
    static Journal& Heard();
    // The journal with runs of stays on consecutive frames folded into "first-last Stay".
    static Journal Folded();
    static void Describe(engine::Fields<ContactProbe>& fields);
    static void Register();

    void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool throwOnEnter = false;
    // The relative speed of the last collision heard, and the other side's body name.
    float lastSpeed = 0;
    std::string lastBody;

  private:
    void Note(const char* what, engine::Collider& other);
};

}  // namespace testing_support
