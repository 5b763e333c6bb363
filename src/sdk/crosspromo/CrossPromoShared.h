#pragma once
// What the three cross-promotion displays share: their single-instance rule, the scale and the
// active switch of their panels, and opening a promoted app's store page.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"
#include "sdk/crosspromo/AppDetails.h"

namespace crosspromo {

// A display keeps one live instance for the whole run of its engine: the first registers itself
// (engine::InstanceSlot) and survives scene loads; a later copy destroys its own scene node.
// Returns whether `self` is the instance.
template <class T>
bool RegisterSingleInstance(T& self) {
    engine::Handle<T>& slot = engine::InstanceSlot<T>::Of(self.engine());
    if (T* live = slot.Get(); live && live != &self) {
        engine::Destroy(self.gameObject());
        return false;
    }
    slot = &self;
    engine::DontDestroyOnLoad(self.gameObject());
    return true;
}

// Scale 1 shows the panel to the player, 0 hides it without switching it off.
void SetPanelScale(const engine::Handle<engine::GameObject>& panel, float scale);
void SetPanelActive(const engine::Handle<engine::GameObject>& panel, bool active);
// Sends the analytics event (when the engine has an analytics manager), then opens the link
// through the engine's platform, which opens only web and store links.
void OpenStorePage(engine::Engine& engine, const std::string& event, const std::string& url);

// The rotations' step through a list that is never empty: `index` itself when it is a position of
// the list (else 0), and the position after it, back to 0 past the end.
std::size_t PositionOf(int index, const std::vector<AppDetails>& apps);
int NextIndex(int index, const std::vector<AppDetails>& apps);

}  // namespace crosspromo
