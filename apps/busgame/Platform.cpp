/*
 * Sets up the platform at three different scopes. Component classes go into a registry that takes
 * no engine, so main registers them once per process. Modules belong to one engine, so GameStarts
 * installs them again in every engine it composes, the soak's restarts included. Scenario steps go
 * into the registry that RunGame makes for the run, before the game adds its own.
 */
#include "busgame/Platform.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSteps.h"
#include "platform/ads/ScreenAdverts.h"
#include "platform/android/AndroidBridge.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioReport.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/net/WebRequestPolling.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PrefsScenario.h"
#include "platform/render/Camera.h"
#include "platform/render/GuiLabels.h"
#include "platform/render/Pulse.h"
#include "platform/render/RenderReport.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSteps.h"
#include "platform/vehiclekit/AICar.h"
#include "platform/vehiclekit/AITrafficManager.h"
#include "platform/vehiclekit/AIWalker.h"
#include "platform/vehiclekit/ChaseCamera.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/PedestrianController.h"
#include "platform/vehiclekit/RoadGraph.h"
#include "platform/vehiclekit/TrafficStop.h"
#include "platform/vehiclekit/Vehicle.h"
#include "platform/vehiclekit/VehicleKitSteps.h"

namespace engine {

void RegisterPlatformComponents() {
    // Physics, UI, audio, render.
    components().Register<BoxCollider>();
    components().Register<SphereCollider>();
    components().Register<Rigidbody>();
    components().Register<RectTransform>();
    components().Register<Text>();
    components().Register<Image>();
    components().Register<Button>();
    components().Register<AudioSource>();
    components().Register<Renderer>();
    components().Register<Camera>();
    components().Register<Pulse>();
    components().Register<ChaseCamera>();
    // Vehicle kit.
    components().Register<AITrafficManager>();
    components().Register<GameController>();
    components().Register<Vehicle>();
    components().Register<Driver>();
    components().Register<PedestrianController>();
    components().Register<RoadGraph>();
    components().Register<TrafficStop>();
    components().Register<AICar>();
    components().Register<AIWalker>();
}

// Called on a freshly made engine, before the front-end's Install and before any scene is loaded.
// It also gives the UI a test for screen points that an advert covers.
void InstallPlatformModules(Engine& engine) {
    engine.AddModule(std::make_unique<WebRequestPolling>());
    // Physics, audio, render, GUI labels, Android bridge.
    engine.AddModule(std::make_unique<PhysicsWorld>());
    engine.AddModule(std::make_unique<AudioListener>());
    engine.AddModule(std::make_unique<RenderWorld>());
    engine.AddModule(std::make_unique<GuiLabels>());
    engine.AddModule(std::make_unique<AndroidBridge>());
    // Has to be in place when this function returns: GameStarts::Compose then asks the engine for
    // this module to hand it the --ad-inventory data.
    engine.AddModule(std::make_unique<ads::AdNetworks>());
    // A click never goes through a banner (or the native rectangle) to a button under it.
    SetScreenCover(engine, [&engine](float x, float y, float width, float height) {
        // The lambda holds the engine by reference, so it must not be called once that engine is
        // gone. The module is looked up at each query, and an engine without it has no covered
        // points.
        const auto* networks = engine.TryModule<ads::AdNetworks>();
        if (!networks)
            return false;
        for (const ads::ShownBanner& banner : networks->ShownBanners()) {
            // The strip is worked out from the width and height passed with the query, so it
            // follows a change of screen size. The first banner that contains the point settles
            // the answer.
            if (ads::BannerStrip(banner, width, height).Contains(x, y))
                return true;
        }
        // Reached when no banner is shown or the point lies outside every shown one; the click may
        // then go to a button.
        return false;
    });
}

// Has to come before RunGame loads a script or makes the autoplay step, since both are built from
// this registry.
void AddPlatformSteps(ScenarioSteps& steps) {
    AddCoreSteps(steps);
    AddPrefsSteps(steps);
    AddUiSteps(steps);
    AddVehicleKitSteps(steps);
    ads::AddAdSteps(steps);
    // This call and the next take no registry, so what they set up does not pass through `steps`.
    AddRenderInspection();
    AddAudioInspection();
}

}  // namespace engine
