#pragma once
// The one lookup of objects by path, for game code, the scenario steps and the tests. A path is
// names separated by '/', e.g. "HUD/MainPanel/VideoBtn". Each name is matched in hierarchy order
// (roots in scene order, the active scene's before the survivors'; children in sibling order),
// and a name that several objects share leads on through each of them in that order: the first
// object the whole path reaches is found. Without inactive objects, an object not active in the
// hierarchy is passed over as if it were not there. An empty path, an empty name ("a//b") or no
// match finds nothing (null).
#include <string_view>

namespace engine {

class GameObject;
class SceneManager;

enum class Inactive { Excluded, Included };

// From the roots of every loaded scene.
GameObject* FindObject(const SceneManager& scenes, std::string_view path, Inactive inactive);
// Below `parent`: the first name is one of its children's.
GameObject* FindBelow(const GameObject& parent, std::string_view path, Inactive inactive);

}  // namespace engine
