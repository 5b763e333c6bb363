#include "platform/physics/ContactPairs.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/physics/Collision.h"

namespace engine {

namespace {

// The behaviours that hear about a collider's contacts: those on its object and, for a child
// collider, those on its body's object, of the classes with a contact callback of their own.
// Taken before any of them runs, since they may change the objects' components.
void CollectListeners(Collider& collider, Rigidbody* body,
                      std::vector<Handle<Behaviour>>& listeners) {
    auto add = [&](GameObject& object) {
        for (auto& component : object.Components()) {
            const ComponentType& type = component->type();
            if (type.isBehaviour && type.Overrides(kStepContacts))
                listeners.emplace_back(static_cast<Behaviour*>(component.get()));
        }
    };
    add(collider.gameObject());
    if (body && &body->gameObject() != &collider.gameObject())
        add(body->gameObject());
}

template <class F>
void Tell(const std::vector<Handle<Behaviour>>& listeners, const Handle<Collider>& other,
          const char* step, F&& call) {
    for (const auto& handle : listeners) {
        Behaviour* behaviour = handle.Get();
        Collider* otherCollider = other.Get();
        if (!otherCollider)
            return;
        if (behaviour && behaviour->isActiveAndEnabled())
            Lifecycle::Invoke(*behaviour, step, [&] { call(*behaviour, *otherCollider); });
    }
}

}  // namespace

void ContactPairs::SlotJoined(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (listenersBySlot_.size() <= index)
        listenersBySlot_.resize(index + 1);
    listenersBySlot_[index].componentsVersion = 0;
}

void ContactPairs::Left(Collider& collider, std::uint64_t key) {
    // The collider's own object hears the exit while it stays (the collider was disabled or
    // destroyed alone); an object going away is told nothing more. The exits wait for the next
    // delivery point instead of running inside the call that switched the collider off.
    const bool ownSideHears =
        collider.gameObject().activeInHierarchy() && !collider.gameObject().isBeingDestroyed();
    const Handle<Collider> self(&collider);
    for (Contact& contact : contacts_) {
        if (contact.ended || (contact.key.first != key && contact.key.second != key))
            continue;
        contact.ended = true;
        if (contact.trigger) {
            const int side = contact.a == self ? 0 : 1;
            const Handle<Collider>& other = side == 0 ? contact.b : contact.a;
            if (contact.heard[1 - side])
                deferredExits_.push_back({other, self, contact.bodies[1 - side]});
            if (ownSideHears && contact.heard[side])
                deferredExits_.push_back({self, other, contact.bodies[side]});
        }
    }
}

void ContactPairs::DeliverDeferred() {
    // An exit told here may switch more colliders off: theirs are told in the same call.
    while (!deferredExits_.empty()) {
        std::vector<DeferredExit> exits;
        exits.swap(deferredExits_);
        for (const DeferredExit& exit : exits) {
            Collider* self = exit.self.Get();
            Collider* other = exit.other.Get();
            if (self && other) {
                TellTrigger(*self, *other, "OnTriggerExit", &Behaviour::OnTriggerExit,
                            exit.body.Get());
            }
        }
    }
}

void ContactPairs::Compare(std::vector<BroadPhase::Found>& found) {
    std::vector<Contact>& next = nextContacts_;
    next.clear();
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts_.size() || j < found.size()) {
        if (i < contacts_.size() && contacts_[i].ended) {
            ++i;  // ended by switching a collider off: its exits are told already
        } else if (j == found.size() || (i < contacts_.size() && contacts_[i].key < found[j].key)) {
            End(contacts_[i++]);
        } else if (i == contacts_.size() || found[j].key < contacts_[i].key) {
            found[j].began = true;
            Begin(found[j++], next);
        } else if (contacts_[i].trigger != found[j].trigger) {
            End(contacts_[i++]);
            Begin(found[j++], next);
        } else {
            const Contact& kept = contacts_[i++];
            ++j;
            if (kept.trigger) {
                events_.push_back({EventType::Stay, kept.key, next.size(), kept.a, kept.b, {}, {}});
            }
            next.push_back(kept);
        }
    }
    contacts_.swap(next);
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& x, const Event& y) { return x.type < y.type; });
}

void ContactPairs::Begin(const BroadPhase::Found& found, std::vector<Contact>& next) {
    const Handle<Collider>& a = broad_.ColliderOf(found.a);
    const Handle<Collider>& b = broad_.ColliderOf(found.b);
    events_.push_back({found.trigger ? EventType::Enter : EventType::CollisionEnter, found.key,
                       next.size(), a, b, broad_.VelocityOf(found.a), broad_.VelocityOf(found.b)});
    next.push_back(
        {found.key,
         a,
         b,
         found.trigger,
         {false, false},
         {Handle<Rigidbody>(broad_.BodyOf(found.a)), Handle<Rigidbody>(broad_.BodyOf(found.b))},
         false});
}

void ContactPairs::End(const Contact& contact) {
    if (contact.trigger) {
        events_.push_back({EventType::Exit,
                           contact.key,
                           0,
                           contact.a,
                           contact.b,
                           {},
                           {},
                           {contact.heard[0], contact.heard[1]},
                           {contact.bodies[0], contact.bodies[1]}});
    }
}

void ContactPairs::Dispatch() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.a : event.b).Get();
            Collider* other = (side == 0 ? event.b : event.a).Get();
            if (!self || !other)
                break;
            if (event.type == EventType::Exit) {
                if (event.heard[side])
                    Deliver(event, *self, *other, side);
                continue;
            }
            Contact& contact = contacts_[event.contact];
            if (contact.ended) {
                // A callback earlier in this pass ended the pair. When that was the first side
                // hearing of the enter, the second still hears of it, and of the end later,
                // with the other exits of colliders switched off.
                if (side == 1 && event.type != EventType::Stay) {
                    Deliver(event, *self, *other, side);
                    if (event.type == EventType::Enter)
                        deferredExits_.push_back(
                            {event.b, event.a, Handle<Rigidbody>(BodyOf(*self))});
                }
                break;
            }
            if (event.type == EventType::Stay && !contact.heard[side])
                continue;
            contact.heard[side] = true;
            Deliver(event, *self, *other, side);
        }
    }
    events.clear();
    events_.swap(events);
}

void ContactPairs::Deliver(const Event& event, Collider& self, Collider& other, int side) {
    switch (event.type) {
        case EventType::Exit:
            TellTrigger(self, other, "OnTriggerExit", &Behaviour::OnTriggerExit,
                        event.bodies[side].Get());
            break;
        case EventType::Enter:
            TellTrigger(self, other, "OnTriggerEnter", &Behaviour::OnTriggerEnter);
            break;
        case EventType::Stay:
            TellTrigger(self, other, "OnTriggerStay", &Behaviour::OnTriggerStay);
            break;
        case EventType::CollisionEnter: {
            Vector3 relative = event.velocityA - event.velocityB;
            TellCollision(self, other, side == 0 ? relative : -relative);
            break;
        }
    }
}

Rigidbody* ContactPairs::BodyOf(const Collider& collider) const {
    if (const int slot = BroadPhase::SlotOf(collider); slot >= 0)
        return broad_.BodyOf(slot);
    return collider.attachedRigidbody();
}

template <class F>
void ContactPairs::TellSide(Collider& self, Rigidbody* body, Collider& other, const char* step,
                            F&& call) {
    // The list of the last call is reused; a callback that tells more makes one of its own.
    std::vector<Handle<Behaviour>> listeners;
    listeners.swap(listeners_);
    if (const int slot = BroadPhase::SlotOf(self); slot >= 0) {
        const std::vector<Handle<Behaviour>>& known = ListenersOf(slot, self, body);
        listeners.assign(known.begin(), known.end());
    } else {
        CollectListeners(self, body, listeners);
    }
    Tell(listeners, Handle<Collider>(&other), step, call);
    listeners.clear();
    listeners_.swap(listeners);
}

// Kept by slot, since a large world's listeners lie all over memory and most colliders (a
// building, a checkpoint) have none.
const std::vector<Handle<Behaviour>>& ContactPairs::ListenersOf(int slot, Collider& collider,
                                                                Rigidbody* body) {
    Listeners& known = listenersBySlot_[static_cast<std::size_t>(slot)];
    const std::uint64_t version = collider.engine().componentsVersion();
    if (known.componentsVersion != version || known.body.Get() != body) {
        known.behaviours.clear();
        CollectListeners(collider, body, known.behaviours);
        known.componentsVersion = version;
        known.body = body;
    }
    return known.behaviours;
}

void ContactPairs::TellTrigger(Collider& self, Collider& other, const char* step,
                               void (Behaviour::*callback)(Collider&), Rigidbody* body) {
    TellSide(self, body, other, step, [callback](Behaviour& b, Collider& o) { (b.*callback)(o); });
}

void ContactPairs::TellCollision(Collider& self, Collider& other, Vector3 relativeVelocity) {
    TellSide(self, BodyOf(self), other, "OnCollisionEnter", [&](Behaviour& b, Collider& o) {
        b.OnCollisionEnter(Collision{o, BodyOf(o), relativeVelocity});
    });
}

}  // namespace engine
