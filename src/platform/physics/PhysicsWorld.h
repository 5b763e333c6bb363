#pragma once
// The physics module. Each physics step, after the behaviours' FixedUpdate:
//  1. movement: every enabled, non-kinematic Rigidbody moves by velocity * fixed step;
//  2. overlaps: every pair of enabled colliders on active objects is tested when at least one of
//     them is on a body and they are not on the same body. A grid of the static colliders (see
//     SpatialGrid) is rebuilt only when one of them is added, removed or moves (give anything
//     that code moves often a kinematic body), and a static collider is looked at only when it
//     joins, its shape or a transform from its own up changes, or bodies come or go; body
//     colliders are filed in a grid of their own every step, so a step costs the same per body
//     however large the city grows;
//  3. callbacks, once every overlap of the step is known, to each active and enabled behaviour on
//     a collider's object and, for a child collider of a body, on the body's object, with the
//     other collider: OnTriggerEnter on the first step of a pair where either is a trigger,
//     OnTriggerStay on each later step together, OnTriggerExit on the first step apart;
//     OnCollisionEnter once when two solid colliders begin to touch and one of them is on a
//     non-kinematic body. Exits come first, then enters, then stays; pairs in the order their
//     colliders joined (scene file order for a loaded scene), the earlier one's side first.
// A collider switched off, deactivated or destroyed while overlapping ends its pairs at once,
// but their exits are not told inside that call: they wait for the next delivery point, the
// start of the next physics step or the destroy flush at the end of the frame (for a destroyed
// collider, after its object's disable and destroy steps and before it is freed), whichever
// comes first, in the order the pairs ended. The other side hears OnTriggerExit; its own side
// hears it only when the collider alone was disabled or destroyed and its object stays active
// (an object going away is told nothing more). With time scale 0 no step runs, so nothing moves
// and nothing is reported but those exits.
// A moving body is swept against triggers: a pair it passed through within the step counts as
// overlapping on that step, so a fast vehicle cannot skip a checkpoint. Solid pairs with a
// moving body are then pushed apart (see ContactResolver), after the step's callbacks, which
// still see the speeds of the hit.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Penetration.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpatialGrid.h"

namespace engine {

struct Collision;

class PhysicsWorld : public EngineModule {
  public:
    void PhysicsStep() override;
    // Tells the exits of pairs ended by switching colliders off (see above).
    void DeliverDeferred() override;

    // Colliders and bodies join while enabled on an active object.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // The collider's shape fields changed: it is measured anew in the next step.
    void Remeasure(const Collider& collider);

  private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Proxy {
        Handle<Collider> collider;
        // The objects from the collider's up to the root with their local poses when last
        // measured: the shape is measured anew only when one of them (or the collider) changed,
        // and the attached body looked up anew when the objects or the set of bodies did.
        struct Link {
            ObjectId id;
            Vector3 position;
            Quaternion rotation;
        };
        // Held in the proxy up to a bus's depth, so that a step reads no other memory for it.
        class Chain {
          public:
            static constexpr std::size_t kInline = 2;
            std::size_t size() const { return size_; }
            Link& operator[](std::size_t i) { return i < kInline ? near_[i] : far_[i - kInline]; }
            const Link& operator[](std::size_t i) const {
                return i < kInline ? near_[i] : far_[i - kInline];
            }
            void push_back(const Link& link) {
                if (size_ < kInline) {
                    near_[size_] = link;
                } else {
                    far_.push_back(link);
                }
                ++size_;
            }
            void resize(std::size_t size) {
                far_.resize(size > kInline ? size - kInline : 0);
                size_ = size;
            }

          private:
            std::array<Link, kInline> near_{};
            std::vector<Link> far_;
            std::size_t size_ = 0;
        };
        Chain chain;
        std::uint32_t shapeVersion = 0;
        bool measured = false;
        Handle<Rigidbody> body;
        std::uint64_t bodiesVersion = 0;
        // This step's state; `bodyRaw` is for comparisons before any callback runs.
        const Rigidbody* bodyRaw = nullptr;
        WorldShape shape;
        bool trigger = false;
        bool moving = false;  // on a non-kinematic body
        Vector3 velocity;
        Vector3 sweep;              // how far the body moved this step
        std::uint64_t visited = 0;  // the step it was last looked at
        // In the static grid, with this shape and trigger flag.
        bool inStaticGrid = false;
    };
    // What the overlap tests read of a collider, copied into the grids so that the tests read
    // memory in the grids' order rather than all over the proxies.
    struct Part {
        int slot = 0;
        std::uint64_t key = 0;
        const Rigidbody* body = nullptr;  // for comparisons only
        WorldShape shape;
        Vector3 sweep;
        bool trigger = false;
        bool moving = false;
    };
    struct Contact {
        PairKey key;
        Handle<Collider> a, b;  // a has the lower key
        bool trigger = false;
        bool heard[2] = {false, false};  // each side (a, b) has been told of the enter
        // Each side's body when the pair began: its object hears the exit even when the body
        // has been switched off since.
        Handle<Rigidbody> bodies[2] = {};
        // A collider of the pair was switched off: its exits are owed already, and the next
        // step leaves it out. Kept in place until then, so that events can find it by index.
        bool ended = false;
    };
    struct Found {
        PairKey key;
        int a = 0, b = 0;  // proxy slots
        bool trigger = false;
        bool began = false;  // solid pairs: they did not touch in the step before
        // Solid pairs that reach into each other by more than the skin: how to push them
        // apart, measured while their shapes are at hand.
        bool pushes = false;
        Penetration penetration;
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

    void Move();
    void UpdateProxies();
    void RemeasureBelow(GameObject& object);
    bool RefreshChain(Proxy& proxy, const Collider& collider);
    void RebuildStaticGrid();
    void FindOverlaps();
    void SortFound();
    void Consider(const Part& a, const Part& b);
    // The shapes overlap at the end of the step or, for a trigger pair, anywhere on the way.
    static bool Touch(const Part& a, const Part& b, bool trigger);
    Part PartOf(int slot) const;
    // Pushes the solid pairs of this step apart (see ContactResolver), in key order; pairs
    // whose collider or body a callback switched off since are left out.
    void PushApart();
    void Compare();
    void Begin(const Found& found, std::vector<Contact>& next);
    void End(const Contact& contact);
    void Dispatch();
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

    std::vector<Proxy> proxies_;
    // The key of the collider in each proxy slot, 0 for a free slot. Keys are given in the
    // order colliders join, so pairs are reported in that order; they also tell a part or a
    // pair taken before callbacks ran whether its collider is still in the world.
    std::vector<std::uint64_t> slotKeys_;
    std::vector<int> freeProxies_;
    std::uint64_t nextKey_ = 1;
    std::vector<Handle<Rigidbody>> bodies_;
    std::vector<Rigidbody*> moving_;  // Move's scratch: this step's bodies
    std::uint64_t bodiesVersion_ = 1;
    std::uint64_t measuredBodiesVersion_ = 0;
    // Slots to look at in the next step: those on a body last step, and those to measure anew.
    std::vector<int> movers_;
    std::vector<int> remeasure_;
    std::vector<int> visit_;
    std::uint64_t visitStamp_ = 0;
    SpatialGrid<Part> staticGrid_;
    bool staticDirty_ = false;
    // The bodies' colliders of this step, and their swept boxes filed by index.
    std::vector<Part> bodyParts_;
    std::vector<SpatialGrid<int>::Entry> bodyBoxes_;
    SpatialGrid<int> bodyGrid_;                           // filed anew every step
    std::array<std::vector<const Part*>, 2> candidates_;  // FindOverlaps' scratch
    std::vector<Found> found_;
    // SortFound's scratch: each pair's keys as one number, with its place in found_.
    struct Ranked {
        std::uint64_t key;
        std::uint32_t index;
    };
    std::vector<Ranked> ranked_, rankedScratch_;
    std::vector<Found> sortedFound_;
    std::vector<Contact> contacts_;      // sorted by key
    std::vector<Contact> nextContacts_;  // Compare's scratch, kept between steps
    std::vector<Event> events_;
    std::vector<DeferredExit> deferredExits_;
    std::vector<Handle<Behaviour>> listeners_;  // TellSide's list, kept between calls
    // Each slot's listeners as last collected, with the body they were collected for: they hold
    // while no component comes or goes in the engine and the slot's body stays.
    struct Listeners {
        std::uint64_t componentsVersion = 0;  // 0: not collected
        Handle<Rigidbody> body;
        std::vector<Handle<Behaviour>> behaviours;
    };
    std::vector<Listeners> listenersBySlot_;
};

}  // namespace engine
