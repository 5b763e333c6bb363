/*
 * Records physics callbacks as "frame what" lines in one journal, keyed by listener and other
 * object, and can fold long runs of stays for comparison.
 */
#include "support/ContactProbe.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace testing_support {

// One journal serves every probe in the process and keeps its entries until a caller clears them.
ContactProbe::Journal& ContactProbe::Heard() {
    static Journal journal;
    return journal;
}

// For example "3 Enter", "4 Stay", "5 Stay", "6 Exit" becomes "3 Enter", "4-5 Stay", "6 Exit". A
// gap in the frames or any other entry closes the run.
ContactProbe::Journal ContactProbe::Folded() {
    Journal folded;
    for (const auto& [pair, entries] : Heard()) {
        auto& out = folded[pair];
        // -1 means that no run is open.
        long long first = -1;
        long long last = -1;
        auto flush = [&] {
            if (first >= 0) {
                std::string frames = std::to_string(first);
                if (last != first)
                    frames.append("-").append(std::to_string(last));
                out.push_back(frames + " Stay");
            }
            first = last = -1;
        };
        for (const std::string& entry : entries) {
            auto space = entry.find(' ');
            long long frame = std::stoll(entry.substr(0, space));
            if (entry.substr(space + 1) != "Stay") {
                flush();
                out.push_back(entry);
            } else if (first >= 0 && frame == last + 1) {
                last = frame;
            } else {
                flush();
                first = last = frame;
            }
        }
        flush();
    }
    return folded;
}

void ContactProbe::Describe(engine::Fields<ContactProbe>& fields) {
    fields.Add("throwOnEnter", &ContactProbe::throwOnEnter);
}

void ContactProbe::Register() {
    engine::components().Register<ContactProbe>();
}

void ContactProbe::OnCollisionEnter(const engine::Collision& collision) {
    lastSpeed = collision.relativeSpeed();
    // The other side may have no rigidbody; its name is then empty.
    lastBody = collision.rigidbody ? collision.rigidbody->gameObject().name() : "";
    Note("Collision", collision.collider);
}

void ContactProbe::Note(const char* what, engine::Collider& other) {
    // Written before the throw, so a refused entry is still in the journal.
    Heard()[gameObject().name() + "<" + other.gameObject().name()].push_back(
        std::to_string(engine().time().frameCount()) + " " + what);
    if (throwOnEnter && std::string(what) == "Enter")
        throw std::runtime_error("no entry");
}

}  // namespace testing_support
