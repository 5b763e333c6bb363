#pragma once
// Builds objects from scene and prefab files. A scene file is {"objects": [object, ...]}; an
// object is
//   {"id": "local id", "name": "Bus", "tag": "Vehicle", "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees, local),
//    "components": [{"type": "Class", "enabled": true, "fields": {"name": value}}],
//    "children": [object, ...]}
// or a prefab instance
//   {"prefab": "Name", "id": .., "name": .., "tag": .., "active": .., "position": ..,
//    "rotation": .., "components": [extra components], "children": [extra children],
//    "overrides": [{"path": "Child/Grandchild" ("" for the root), "name": .., "tag": ..,
//                   "active": .., "position": .., "rotation": ..,
//                   "components": [{"type": "Class", "fields": {..}}]}]}
// A prefab file (assets/prefabs/Name.json) holds one object. Ids are local to their file: a
// prefab's fields refer to the prefab's ids, an instance's overrides to the scene's.
// Everything is checked; a problem throws LoadError naming the file, object path and field.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LoadContext.h"

namespace engine {

class Assets;
class GameObject;

class SceneLoader {
  public:
    explicit SceneLoader(const Assets& assets) : assets_(assets) {}

    // The roots of a scene file, built but in no scene yet: nothing has run on them.
    std::vector<std::unique_ptr<GameObject>> BuildScene(const std::string& path) const;
    std::unique_ptr<GameObject> BuildPrefab(const std::string& prefabName) const;

  private:
    std::unique_ptr<GameObject> BuildObject(const Json& entry, GameObject* parent,
                                            LoadContext& context, int depth) const;
    std::unique_ptr<GameObject> BuildPrefabInstance(const Json& entry, GameObject* parent,
                                                    LoadContext& context, int depth) const;
    std::unique_ptr<GameObject> BuildPrefabRoot(const std::string& prefabName,
                                                const LoadContext& from, int depth) const;
    void ReadCommonKeys(const Json& entry, GameObject& object, LoadContext& context) const;
    void AddComponents(const Json& list, GameObject& object, LoadContext& context) const;
    void BuildChildren(const Json& list, GameObject& parent, LoadContext& context, int depth) const;
    void ApplyOverride(const Json& entry, GameObject& root, LoadContext& context) const;

    const Assets& assets_;
};

}  // namespace engine
