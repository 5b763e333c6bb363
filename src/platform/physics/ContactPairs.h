#pragma once
// The pairs in contact, and the events told of them (see PhysicsWorld for who hears what, and
// when).
//
// Invariants, each kept by one mechanism:
//  - contacts_ holds the pairs of the last step in key order, each once. A pair a collider's
//    removal ended stays in place, marked ended, until the next step leaves it out, so that the
//    step's events still find their pair by index.
//  - Every exit owed is told once: an exit of a pair that ended with the step is an event of that
//    step; one of a pair ended by switching a collider off waits in deferredExits_ for the next
//    delivery point; an ended pair is never ended again.
//  - A side hears a stay or an exit only after it heard the enter (Contact::heard).
//  - A slot's listeners, as collected, hold while no component comes or goes in the engine
//    (Engine::componentsVersion) and the slot's body stays the same.
#include <cstdint>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/physics/BroadPhase.h"

namespace engine {

class ContactPairs {
  public:
    explicit ContactPairs(const BroadPhase& broad) : broad_(broad) {}

    // The slot was given to a collider that just joined.
    void SlotJoined(int slot);
    // Ends the pairs of a collider leaving the world that had `key`; their exits are owed.
    void Left(Collider& collider, std::uint64_t key);
    // Tells the exits owed by colliders switched off since the last delivery point.
    void DeliverDeferred();
    // Takes this step's pairs (in key order) as the contacts, marking those that began, and
    // lists the events of the difference.
    void Compare(std::vector<BroadPhase::Found>& found);
    // Tells the events of the last Compare.
    void Dispatch();

  private:
    using PairKey = BroadPhase::PairKey;
    struct Contact {
        PairKey key;
        Handle<Collider> a, b;  // a has the lower key
        bool trigger = false;
        bool heard[2] = {false, false};  // each side (a, b) has been told of the enter
        // Each side's body when the pair began: its object hears the exit even when the body
        // has been switched off since.
        Handle<Rigidbody> bodies[2] = {};
        // A collider of the pair was switched off: its exits are owed already, and the next
        // step leaves it out.
        bool ended = false;
    };
    // An exit owed to `self`'s side, told at the next delivery point.
    struct DeferredExit {
        Handle<Collider> self, other;
        Handle<Rigidbody> body;  // self's body when the pair began
    };
    enum class EventType { Exit, Enter, CollisionEnter, Stay };
    struct Event {
        EventType type;
        PairKey key;
        std::size_t contact = 0;  // enters and stays: the pair's index in contacts_
        Handle<Collider> a, b;
        Vector3 velocityA, velocityB;      // enters
        bool heard[2] = {true, true};      // exits: the sides that were told of the enter
        Handle<Rigidbody> bodies[2] = {};  // exits: each side's body when the pair began
    };

    void Begin(const BroadPhase::Found& found, std::vector<Contact>& next);
    void End(const Contact& contact);
    void Deliver(const Event& event, Collider& self, Collider& other, int side);
    Rigidbody* BodyOf(const Collider& collider) const;
    // Calls a trigger callback on the listeners of `self`'s side, with `other`.
    void TellTrigger(Collider& self, Collider& other, const char* step,
                     void (Behaviour::*callback)(Collider&), Rigidbody* body);
    void TellTrigger(Collider& self, Collider& other, const char* step,
                     void (Behaviour::*callback)(Collider&)) {
        TellTrigger(self, other, step, callback, BodyOf(self));
    }
    void TellCollision(Collider& self, Collider& other, Vector3 relativeVelocity);
    template <class F>
    void TellSide(Collider& self, Rigidbody* body, Collider& other, const char* step, F&& call);
    const std::vector<Handle<Behaviour>>& ListenersOf(int slot, Collider& collider,
                                                      Rigidbody* body);

    const BroadPhase& broad_;
    std::vector<Contact> contacts_;      // sorted by key
    std::vector<Contact> nextContacts_;  // Compare's scratch, kept between steps
    std::vector<Event> events_;
    std::vector<DeferredExit> deferredExits_;
    std::vector<Handle<Behaviour>> listeners_;  // TellSide's list, kept between calls
    // Each slot's listeners as last collected, with the body they were collected for.
    struct Listeners {
        std::uint64_t componentsVersion = 0;  // 0: not collected
        Handle<Rigidbody> body;
        std::vector<Handle<Behaviour>> behaviours;
    };
    std::vector<Listeners> listenersBySlot_;
};

}  // namespace engine
