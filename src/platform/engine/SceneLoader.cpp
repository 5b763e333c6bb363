/*
 * Builds detached object trees from parsed scene and prefab JSON. Each file is read through a
 * LoadContext of its own, which holds the ids defined so far and the object path and component
 * name that errors quote. BuildObject and BuildChildren recurse over plain objects. An entry with
 * a "prefab" key goes to BuildPrefabInstance, which builds the prefab from its own file and then
 * lays the entry's keys over the result. Work deferred on a context runs once that file's tree is
 * complete, and a failure at any point throws, so no half-built tree is returned.
 */
#include "platform/engine/SceneLoader.h"

#include <initializer_list>

#include "platform/base/LoadError.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Transform.h"
#include "platform/res/Assets.h"

namespace engine {

namespace {
// Deeper nesting than this is a prefab that contains itself.
constexpr int kMaxPrefabDepth = 16;

// Fails on any key outside `allowed`, so a misspelt key such as "postion" stops the load instead
// of being ignored.
void CheckKeys(const Json& entry, std::initializer_list<const char*> allowed, LoadContext& context,
               const char* what) {
    // This comes first because the key loop below, and the lookups callers make afterwards, need
    // an object.
    if (!entry.is_object())
        context.Fail(std::string("expected ") + what + " object, got " + JsonPreview(entry));
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool known = false;
        for (const char* key : allowed)
            known = known || it.key() == key;
        if (!known)
            context.Fail("unknown key \"" + it.key() + "\" in " + what);
    }
}

// The key must be present: callers test for it first, and an absent key means keeping the current
// value. The scope lets an error in the value name its key.
template <class V>
void ReadKey(const Json& entry, const char* key, V& out, LoadContext& context) {
    FieldScope scope(context, key);
    FieldCodec<V>::Read(entry.at(key), out, context);
}

// While an object is built the context holds its parent's path, so no path is walked again.
std::string ChildPath(const LoadContext& context, const GameObject* parent,
                      const std::string& name) {
    // With "City/Bus" in the context, a child "Door" gives "City/Bus/Door"; a root gives its name
    // alone.
    return parent ? context.ObjectPath() + "/" + name : name;
}
}  // namespace

std::vector<std::unique_ptr<GameObject>> SceneLoader::BuildScene(const std::string& path) const {
    const Json& document = assets_.Document(path);
    LoadContext context(path, assets_);
    CheckKeys(document, {"objects"}, context, "a scene");
    if (!document.contains("objects") || !document["objects"].is_array()) {
        context.Fail("expected \"objects\": [ ... ]");
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const Json& entry : document["objects"]) {
        roots.push_back(BuildObject(entry, nullptr, context, 0));
    }
    // Runs after the last root, when every id in the file is defined, so an object can refer to
    // one that comes later in the file.
    context.RunDeferred();
    return roots;
}

std::unique_ptr<GameObject> SceneLoader::BuildPrefab(const std::string& prefabName) const {
    // No file asks for this prefab, so "Instantiate" stands where errors raised before the
    // prefab's own context exists would name one.
    return BuildPrefabRoot(prefabName, LoadContext("Instantiate", assets_), 0);
}

// `from` belongs to whoever asked for the prefab and serves only to report that the prefab can't
// be built. The prefab gets a fresh context, so its ids don't mix with those of the asking file.
std::unique_ptr<GameObject> SceneLoader::BuildPrefabRoot(const std::string& prefabName,
                                                         const LoadContext& from, int depth) const {
    // Depth counts prefabs inside prefabs, not children: an instance written in a scene is at
    // depth 1, one inside that prefab at 2. Depth 16 still builds and 17 fails, which ends the
    // recursion of a prefab that contains itself.
    if (depth > kMaxPrefabDepth)
        from.Fail("prefabs nested deeper than 16: does \"" + prefabName + "\" contain itself?");
    if (!assets_.HasPrefab(prefabName))
        from.Fail("unknown prefab \"" + prefabName + "\"");
    const std::string path = assets_.PrefabPath(prefabName);
    LoadContext context(path, assets_);
    auto root = BuildObject(assets_.Document(path), nullptr, context, depth);
    // The prefab's deferred work is done before the instance's keys and overrides are read, so
    // those are applied to a finished prefab.
    context.RunDeferred();
    return root;
}

std::unique_ptr<GameObject> SceneLoader::BuildObject(const Json& entry, GameObject* parent,
                                                     LoadContext& context, int depth) const {
    if (entry.is_object() && entry.contains("prefab")) {
        return BuildPrefabInstance(entry, parent, context, depth);
    }
    // Set before the keys are checked, so that even an entry with a bad key is named in the error.
    // A missing or non-text name shows as "?" until the checks below reject it.
    context.SetObjectPath(
        ChildPath(context, parent,
                  entry.is_object() && entry.contains("name") && entry["name"].is_string()
                      ? entry["name"].get<std::string>()
                      : "?"));
    CheckKeys(entry,
              {"id", "name", "tag", "active", "position", "rotation", "components", "children"},
              context, "an object");
    if (!entry.contains("name"))
        context.Fail("an object needs a \"name\"");
    std::string name;
    ReadKey(entry, "name", name, context);
    auto object = GameObject::CreateDetached(name);
    // The child joins its parent's list only when BuildChildren appends it, after this method
    // returns. Naming the parent now makes it known before any component is added.
    if (parent)
        Hierarchy::NameParent(*object, *parent);
    ReadCommonKeys(entry, *object, context);
    if (entry.contains("components"))
        AddComponents(entry["components"], *object, context);
    if (entry.contains("children"))
        BuildChildren(entry["children"], *object, context, depth);
    return object;
}

// The order decides what wins: the prefab's own data first, then the instance's name and common
// keys, extra components, extra children, and overrides last.
std::unique_ptr<GameObject> SceneLoader::BuildPrefabInstance(const Json& entry, GameObject* parent,
                                                             LoadContext& context,
                                                             int depth) const {
    // The final name isn't known until the prefab is built, so errors up to then show the prefab
    // reference in its place.
    context.SetObjectPath(ChildPath(context, parent, "prefab " + JsonPreview(entry["prefab"])));
    CheckKeys(entry,
              {"prefab", "id", "name", "tag", "active", "position", "rotation", "components",
               "children", "overrides"},
              context, "a prefab instance");
    std::string prefabName;
    ReadKey(entry, "prefab", prefabName, context);
    // Only this step adds a level of depth; the instance's extra children below are built at the
    // instance's own depth.
    auto object = BuildPrefabRoot(prefabName, context, depth + 1);
    // The prefab was built with no parent, so a world pose kept during that time leaves out the
    // parent's position and rotation.
    if (parent) {
        Hierarchy::NameParent(*object, *parent);
        object->transform().ForgetPoses();  // were any read while it was a root
    }
    if (entry.contains("name")) {
        std::string name;
        ReadKey(entry, "name", name, context);
        object->SetName(name);
    }
    // Replaces the placeholder path once parent and name are settled. The paths of the extra
    // children are built on this one.
    context.SetObjectPath(object->Path());
    ReadCommonKeys(entry, *object, context);
    if (entry.contains("components"))
        AddComponents(entry["components"], *object, context);
    if (entry.contains("children"))
        BuildChildren(entry["children"], *object, context, depth);
    // Since the extra children are already attached, an override path can reach them too.
    if (entry.contains("overrides")) {
        const Json& overrides = entry["overrides"];
        if (!overrides.is_array())
            context.Fail("expected \"overrides\": [ ... ]");
        for (const Json& item : overrides) {
            // The previous override left its target's path in the context; without this, an error
            // in the next entry would name the wrong object.
            context.SetObjectPath(object->Path());
            ApplyOverride(item, *object, context);
        }
    }
    return object;
}

// Shared by objects, prefab instances and overrides. An absent key leaves the object as it is,
// which is how an instance keeps its prefab's tag or position.
void SceneLoader::ReadCommonKeys(const Json& entry, GameObject& object,
                                 LoadContext& context) const {
    if (entry.contains("id")) {
        std::string id;
        ReadKey(entry, "id", id, context);
        // The id goes into the context of the file that holds the entry. Overrides never get here,
        // as their key check rejects "id".
        context.DefineId(id, &object);
    }
    if (entry.contains("tag")) {
        std::string tag;
        ReadKey(entry, "tag", tag, context);
        object.SetTag(tag);
    }
    if (entry.contains("active")) {
        bool active = true;
        ReadKey(entry, "active", active, context);
        Hierarchy::SetActiveFlag(object, active);
    }
    if (entry.contains("position")) {
        Vector3 position;
        ReadKey(entry, "position", position, context);
        object.transform().SetLocalPosition(position);
    }
    if (entry.contains("rotation")) {
        Quaternion rotation;
        ReadKey(entry, "rotation", rotation, context);
        object.transform().SetLocalRotation(rotation);
    }
}

void SceneLoader::AddComponents(const Json& list, GameObject& object, LoadContext& context) const {
    if (!list.is_array())
        context.Fail("expected \"components\": [ ... ]");
    for (const Json& entry : list) {
        // Cleared so that an error in the entry's shape isn't blamed on a component.
        context.SetComponent("");
        CheckKeys(entry, {"type", "enabled", "fields"}, context, "a component");
        if (!entry.contains("type") || !entry["type"].is_string()) {
            context.Fail("a component needs a \"type\"");
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = components().Find(typeName);
        // A registered type can lack a create function; it is then refused here just like an
        // unknown name.
        if (!type || !type->create)
            context.Fail("unknown component type \"" + typeName + "\"");
        context.SetComponent(typeName);
        Component* component = object.AddComponent(*type);
        if (entry.contains("enabled")) {
            bool enabled = true;
            ReadKey(entry, "enabled", enabled, context);
            // Must come before the cast, which is valid only when the component really is a
            // Behaviour.
            if (!type->isBehaviour)
                context.Fail("\"enabled\" applies to behaviours only");
            static_cast<Behaviour*>(component)->SetEnabled(enabled);
        }
        if (entry.contains("fields"))
            type->fields.ReadAll(type->fieldOwner(*component), entry["fields"], context);
        context.SetComponent("");
    }
}

void SceneLoader::BuildChildren(const Json& list, GameObject& parent, LoadContext& context,
                                int depth) const {
    if (!list.is_array())
        context.Fail("expected \"children\": [ ... ]");
    // Building a child overwrites the context's path, so the parent's is copied and put back after
    // each one. Otherwise "Wheel" after "Door" would be reported as "City/Bus/Door/Wheel" instead
    // of "City/Bus/Wheel".
    const std::string parentPath = context.ObjectPath();
    for (const Json& entry : list) {
        Hierarchy::AppendChild(parent, BuildObject(entry, &parent, context, depth));
        context.SetObjectPath(parentPath);
    }
}

// Changes what is already there: it adds neither objects nor components, and fails when the target
// of either kind is missing. Its values are read in the instance's context, so ids in them are
// those of the instance's file.
void SceneLoader::ApplyOverride(const Json& entry, GameObject& root, LoadContext& context) const {
    CheckKeys(entry, {"path", "name", "tag", "active", "position", "rotation", "components"},
              context, "an override");
    std::string path;
    if (entry.contains("path"))
        ReadKey(entry, "path", path, context);
    // A missing path and an empty one both mean the prefab's root.
    GameObject* target = path.empty() ? &root : root.FindChild(path);
    if (!target)
        context.Fail("override path \"" + path + "\" matches no child of the prefab");
    context.SetObjectPath(target->Path());
    if (entry.contains("name")) {
        std::string name;
        ReadKey(entry, "name", name, context);
        target->SetName(name);
    }
    ReadCommonKeys(entry, *target, context);
    if (!entry.contains("components"))
        return;
    const Json& list = entry["components"];
    if (!list.is_array())
        context.Fail("expected \"components\": [ ... ]");
    for (const Json& item : list) {
        context.SetComponent("");
        CheckKeys(item, {"type", "fields"}, context, "a component override");
        if (!item.contains("type") || !item["type"].is_string()) {
            context.Fail("a component override needs a \"type\"");
        }
        const std::string typeName = item["type"].get<std::string>();
        const ComponentType* type = components().Find(typeName);
        if (!type)
            context.Fail("unknown component type \"" + typeName + "\"");
        Component* component = nullptr;
        // Types are compared by their registry entry, so only the exact type matches, and the
        // first such component on the object is the one changed.
        for (auto& candidate : target->Components()) {
            if (&candidate->type() == type) {
                component = candidate.get();
                break;
            }
        }
        if (!component)
            context.Fail("the prefab has no " + typeName + " here to override");
        context.SetComponent(typeName);
        if (item.contains("fields"))
            type->fields.ReadAll(type->fieldOwner(*component), item["fields"], context);
        context.SetComponent("");
    }
}

}  // namespace engine
