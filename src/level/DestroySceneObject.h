#pragma once
// Clears AI traffic far from the player: on an AI pedestrian or vehicle, once 4 s of game time
// have passed since it started, it removes `myRoot` as soon as the object is farther than
// `clearDistance` from the AI manager's player and `myBody` is seen by no camera, and lowers the
// manager's live count once.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"
#include "platform/render/Renderer.h"

class DestroySceneObject : public engine::Behaviour {
  public:
    static constexpr double kGraceSeconds = 4;

    static void Describe(engine::Fields<DestroySceneObject>& fields);

    void Start() override;
    void Update() override;

    float clearDistance = 150;
    engine::Handle<engine::GameObject> myRoot;
    engine::Handle<engine::Renderer> myBody;
    bool human = false;
    bool vehicle = false;

  private:
    engine::Routine WaitBeforeClearing();

    bool WaitonStart = false;
};
