#pragma once
// The level selection panel: one button per level (child 1 of each is its lock icon), unlocked
// for levels 0 to the saved counter "CUNLOCKEDLEVELS" when the panel first starts; a level
// button starts that level in the "Gameplay" scene; a rewarded video unlocks the next level.
#include <string>
#include <vector>

#include "level/SharedContent.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class LevelSelection : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<LevelSelection>& fields);

    void Start() override;

    void LevelClicked(int LevelNo);
    // Offers the rewarded video that unlocks the next level.
    void UnlockLevel();
    // The unlock video's result: only a video watched to the end unlocks.
    void UnlockLevelVideoResult(const std::string& result, const std::string& tag);
    void LeftBtn();
    void RightBtn();
    void BtnBack();

    engine::Handle<SharedContent> sharedcontent;
    std::vector<engine::Handle<engine::GameObject>> Levels;
    engine::Handle<engine::GameObject> RightPanel;
    engine::Handle<engine::GameObject> leftPanel;

  private:
    int ButtonCount() const { return static_cast<int>(Levels.size()); }
    void UnlockButton(int index);
};
