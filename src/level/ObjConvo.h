#pragma once
// The two conversation portraits shown beside objective texts, one at a time.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"

class ObjConvo : public engine::Behaviour {
  public:
    // The portraits created last; null once their scene is unloaded.
    static engine::Handle<ObjConvo>& instance(engine::Engine& engine) {
        return engine::InstanceSlot<ObjConvo>::Of(engine);
    }

    static void Describe(engine::Fields<ObjConvo>& f);

    void Awake() override;
    // true: `user` shows and `boss` hides; false: the reverse.
    void ShowPics(bool trueF);

    engine::Handle<engine::GameObject> user;
    engine::Handle<engine::GameObject> boss;
};
