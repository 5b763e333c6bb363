/*
 * Reads a click's wired calls from scene data and runs them, followed by the listeners. Reading
 * looks each action up once and keeps a pointer to it beside the argument and target handle, so
 * classes must have registered their actions before a scene naming them is read. Listener ids are
 * also recorded in ids_, which lets all listeners be removed without touching the wired calls.
 */
#include "platform/ui/ClickEvent.h"

#include <algorithm>

#include "platform/engine/Fields.h"

namespace engine {

ClickEvent::Id ClickEvent::AddListener(std::function<void()> listener) {
    return Track(listeners_.Add(std::move(listener)));
}

// Both AddListener overloads pass through here; a listener whose id was not recorded would survive
// RemoveAllListeners.
ClickEvent::Id ClickEvent::Track(Id id) {
    ids_.push_back(id);
    return id;
}

void ClickEvent::RemoveListener(Id id) {
    listeners_.Remove(id);
    std::erase(ids_, id);
}

void ClickEvent::RemoveAllListeners() {
    for (Id id : ids_)
        listeners_.Remove(id);
    ids_.clear();
}

void ClickEvent::Invoke() const {
    // The loop runs over a copy, so a call that leads to wired_ being changed cannot invalidate
    // it.
    const std::vector<WiredCall> wired = wired_;
    for (const WiredCall& call : wired) {
        // A set action marks a component call; without one the call is a SetActive on an object.
        // Reading accepts only a boolean argument for that form, so the std::get<bool> below finds
        // its type.
        if (call.action) {
            if (Component* target = call.target.Get())
                call.action->call(*target, call.argument);
        } else if (GameObject* object = call.object.Get()) {
            object->SetActive(std::get<bool>(call.argument));
        }
    }
    listeners_.Raise();
}

namespace {

// `kind` is the index of the type in ClickActions::Argument.
ClickActions::Argument ReadArgument(const Json& value, std::size_t kind, LoadContext& context) {
    // The result must hold exactly the type the action was registered with, since the action
    // fetches it with std::get. A method taking int has index 2, so its argument is read as an
    // int. Text, index 4, is the default case; 0 does not occur, because the caller has found an
    // action that takes an argument.
    switch (kind) {
        case 1: {
            bool flag = false;
            FieldCodec<bool>::Read(value, flag, context);
            return flag;
        }
        case 2: {
            int number = 0;
            FieldCodec<int>::Read(value, number, context);
            return number;
        }
        case 3: {
            float number = 0;
            FieldCodec<float>::Read(value, number, context);
            return number;
        }
        default: {
            std::string text;
            FieldCodec<std::string>::Read(value, text, context);
            return text;
        }
    }
}

}  // namespace

void FieldCodec<WiredCall, void>::Read(const Json& value, WiredCall& out, LoadContext& context) {
    bool ok = value.is_object() && value.contains("target") && value.contains("method") &&
              value["method"].is_string();
    // Testing ok first keeps key() from being called on a value that is not an object. An unknown
    // key is refused rather than ignored.
    for (auto it = value.begin(); ok && it != value.end(); ++it)
        ok = it.key() == "target" || it.key() == "method" || it.key() == "argument";
    if (!ok) {
        context.Fail(R"(expected {"target": {"ref": "id", "component": "Type"}, "method": )"
                     R"("Name"[, "argument": value]}, got )" +
                     JsonPreview(value));
    }
    std::string typeName;
    ReadReference(value["target"], &typeName, context);
    const std::string method = value["method"].get<std::string>();
    // No component name means the target is the object itself. The action stays null, which is how
    // Invoke tells this form apart.
    if (typeName.empty()) {
        if (method != "SetActive" || !value.contains("argument") || !value["argument"].is_boolean())
            context.Fail(
                "a wired call on an object (no \"component\") must be \"SetActive\" "
                "with an \"argument\" of true or false");
        out.argument = value["argument"].get<bool>();
        FieldScope targetScope(context, "target");
        FieldCodec<Handle<GameObject>>::Read(value["target"], out.object, context);
        return;
    }
    const bool withArgument = value.contains("argument");
    const ClickActions::Action* action = ClickActions::Find(typeName, method, withArgument);
    if (!action) {
        // The second lookup only chooses the message: if buy(int) is the sole overload and the
        // scene gives no argument, the error says that one is needed instead of calling the method
        // unknown.
        if (!ClickActions::Find(typeName, method, !withArgument))
            context.Fail(typeName + " has no click action \"" + method + "\"");
        context.Fail(typeName + "." + method +
                     (withArgument ? " takes no argument" : " needs an \"argument\""));
    }
    out.action = action;
    if (withArgument) {
        FieldScope argumentScope(context, "argument");
        out.argument = ReadArgument(value["argument"], action->argument, context);
    }
    FieldScope targetScope(context, "target");
    FieldCodec<Handle<Behaviour>>::Read(value["target"], out.target, context);
}

void FieldCodec<ClickEvent, void>::Read(const Json& value, ClickEvent& out, LoadContext& context) {
    FieldCodec<std::vector<WiredCall>>::Read(value, out.wired_, context);
}

}  // namespace engine
