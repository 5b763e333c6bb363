#pragma once
// The broad phase of the physics world: every registered collider has a proxy slot holding its
// measured world shape, and each step finds the pairs that touch, in key order.
//
// Invariants, each kept by one mechanism:
//  - Keys: a slot's key is given when its collider joins, in join order, and is 0 while the slot
//    is free. A pair or part taken earlier in the step tells by its key whether its collider is
//    still in the world.
//  - Measuring: a proxy's shape is measured anew only when its collider joined, its shape
//    version changed (Collider::ShapeChanged), or an object from the collider's up to the root
//    changed or moved (the proxy's chain of objects and local poses).
//  - Visiting: bodies' colliders are visited every step. A static one only when it joins, asks to
//    be measured, one of its transforms moved (watched, see Transform::Watch and
//    Engine::TakeMoved), or the set of bodies changed (which may give any collider a body).
//  - The static grid holds exactly the finite static colliders in the world, with their shape
//    and trigger flag as filed: anything that would change what it holds marks it dirty, and it
//    is rebuilt before the next query.
//  - The bodies' colliders are filed anew every step: in a grid of their own when there are many,
//    swept along x when there are few.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Penetration.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpatialGrid.h"

namespace engine {

class Engine;
class GameObject;

class BroadPhase {
  public:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    // A pair of this step whose shapes touch (a trigger pair: anywhere on the way).
    struct Found {
        PairKey key;
        int a = 0, b = 0;  // proxy slots; a has the lower key
        bool trigger = false;
        bool began = false;  // solid pairs: they did not touch in the step before
        // Solid pairs that reach into each other by more than the skin: how to push them
        // apart, measured while their shapes are at hand.
        bool pushes = false;
        Penetration penetration;
    };

    // Gives the collider a slot and a key; it is measured in the next step. Returns the slot.
    int Add(Collider& collider);
    // Frees the collider's slot; returns the key it had (0 when it had none).
    std::uint64_t Remove(Collider& collider);
    // The collider's shape fields changed.
    void Remeasure(const Collider& collider);
    // A body joined or left: every collider is looked at in the next step.
    void BodiesChanged() { ++bodiesVersion_; }

    // Measures what the next FindOverlaps tests, for a step of `step` seconds.
    void Update(Engine& engine, float step);
    // This step's touching pairs in key order.
    std::vector<Found>& FindOverlaps();

    // The collider's slot while registered, -1 otherwise.
    static int SlotOf(const Collider& collider) { return collider.proxy_; }
    // The slot still holds the collider that had this key (so this step's state of it).
    bool Holds(int slot, std::uint64_t key) const { return slotKeys_[Index(slot)] == key; }
    // The body the slot's collider moves with, as last looked up.
    Rigidbody* BodyOf(int slot) const { return proxies_[Index(slot)].body.Get(); }
    // This step's velocity of the slot's body (zero for a static).
    Vector3 VelocityOf(int slot) const { return proxies_[Index(slot)].velocity; }
    // The slot's body when it moves on its own (non-kinematic) and is still switched on.
    Rigidbody* MovingBodyOf(int slot) const;
    const Handle<Collider>& ColliderOf(int slot) const { return proxies_[Index(slot)].collider; }
    std::size_t slotCount() const { return proxies_.size(); }

  private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }
    struct Part;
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
        // The world rotation it was measured at, the shape's offset and reach for it.
        Quaternion rotation;
        Vector3 offset, reach;
        bool trigger = false;
        bool moving = false;  // on a non-kinematic body
        Vector3 velocity;
        Vector3 sweep;              // how far the body moved this step
        std::uint64_t visited = 0;  // the step it was last looked at
        // In the static grid, with this shape and trigger flag.
        bool inStaticGrid = false;
        // A body in a small world: the statics that overlap a box a little larger than its
        // swept bounds, found in the static grid of that build. While its bounds stay inside,
        // the statics it may touch are among these, so the grid is not asked again.
        struct Near {
            Bounds bounds;  // as filed
            const Part* part;
        };
        std::vector<Near> near;
        Bounds nearBox;
        std::uint64_t nearBuild = 0;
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

    void RemeasureBelow(GameObject& object);
    bool RefreshChain(Proxy& proxy, const Collider& collider);
    void Measure(int slot, float step);
    void RebuildStaticGrid();
    void Consider(const Part& a, const Part& b);
    // The shapes overlap at the end of the step or, for a trigger pair, anywhere on the way.
    static bool Touch(const Part& a, const Part& b, bool trigger);
    Part PartOf(int slot) const;
    // Adds the statics whose bounds overlap the body's to `found`, asking the grid only when
    // the body left the box of its last answer.
    void StaticsNear(const Part& body, const Bounds& bounds, std::vector<const Part*>& found);
    void SortFound();

    std::vector<Proxy> proxies_;
    // The key of the collider in each proxy slot, 0 for a free slot. Keys are given in the
    // order colliders join, so pairs are reported in that order.
    std::vector<std::uint64_t> slotKeys_;
    std::vector<int> freeProxies_;
    std::uint64_t nextKey_ = 1;
    std::uint64_t bodiesVersion_ = 1;
    std::uint64_t measuredBodiesVersion_ = 0;
    // Slots to look at in the next step: those on a body last step, and those to measure anew.
    std::vector<int> movers_;
    std::vector<int> remeasure_;
    std::vector<int> visit_;
    std::uint64_t visitStamp_ = 0;
    SpatialGrid<Part> staticGrid_;
    bool staticDirty_ = false;
    std::uint64_t staticBuild_ = 1;  // counts the static grid's builds
    // The bodies' colliders of this step, and their swept boxes filed by index.
    std::vector<Part> bodyParts_;
    std::vector<SpatialGrid<int>::Entry> bodyBoxes_;
    SpatialGrid<int> bodyGrid_;                           // filed anew every step, when used
    std::array<std::vector<const Part*>, 2> candidates_;  // FindOverlaps' scratch
    std::vector<Found> found_;
    // SortFound's scratch: each pair's keys as one number, with its place in found_.
    struct Ranked {
        std::uint64_t key;
        std::uint32_t index;
    };
    std::vector<Ranked> ranked_, rankedScratch_;
    std::vector<Found> sortedFound_;
};

}  // namespace engine
