#pragma once
// What a button's click does: first the calls wired in scene data (a method of a component, see
// ClickActions), then the listeners added by code, each in order. Listeners are added and removed
// by id; replacing a button's action is RemoveAllListeners() then AddListener(). The wired calls
// belong to the scene and stay. A wired call whose target is gone is skipped. Besides component
// methods, a scene may switch an object on or off: {"target": {"ref": "id"}, "method":
// "SetActive", "argument": true}, as menus open and close panels in place.
#include <functional>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/LoadContext.h"
#include "platform/ui/ClickActions.h"

namespace engine {

// One call wired in scene data: a click action of a component, or SetActive of an object.
struct WiredCall {
    Handle<Behaviour> target;
    const ClickActions::Action* action = nullptr;
    ClickActions::Argument argument;
    Handle<GameObject> object;  // the object to switch, for SetActive
};

class ClickEvent {
  public:
    using Id = Multicast<>::Id;

    Id AddListener(std::function<void()> listener);
    template <class T>
    Id AddListener(T& target, void (T::*method)()) {
        return Track(listeners_.Add(target, method));
    }
    // An id that is not (or no longer) listening is ignored.
    void RemoveListener(Id id);
    void RemoveAllListeners();

    void Invoke() const;

  private:
    template <class V, class Enable>
    friend struct FieldCodec;
    Id Track(Id id);

    std::vector<WiredCall> wired_;
    Multicast<> listeners_;
    std::vector<Id> ids_;
};

template <class V, class Enable>
struct FieldCodec;

// Scene data: {"target": {"ref": "id", "component": "Type"}, "method": "Name", "argument": value};
// the method must be a click action of that type. Without "component" the target is the object
// and the method must be "SetActive" with a true or false argument.
template <>
struct FieldCodec<WiredCall, void> {
    static void Read(const Json& value, WiredCall& out, LoadContext& context);
};

// Scene data: a list of wired calls.
template <>
struct FieldCodec<ClickEvent, void> {
    static void Read(const Json& value, ClickEvent& out, LoadContext& context);
};

}  // namespace engine
