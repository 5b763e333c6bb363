#pragma once
// The SDK's root component, on the SDK's scene node of the first scene: it keeps that node alive
// across scene loads and holds the server domain that every SDK download uses.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "sdk/core/LumoEnums.h"

class LumoAllPluginsDonotDestroy : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<LumoAllPluginsDonotDestroy>& fields);

    // The engine's live root component, looked up in its loaded scenes while none is registered
    // (its node is then marked to survive loads); null when the scenes hold none. For immediate
    // use only.
    static LumoAllPluginsDonotDestroy* instance(engine::Engine& engine);

    void Start() override;

    // Set in the first scene, never by code; NONE stops every remote download.
    DomainName _domianNameURL = DomainName::NONE;
};
