/*
 * Gives scenarios a click on a button by path, and registers what an inspection reports about UI
 * components. ClickAt finds the button, settles on the first reason to refuse, traces the outcome
 * and then clicks. The cover callback, kept in each engine's state by SetScreenCover, can block a
 * click through UnderAdvert.
 */
#include "platform/ui/UiSteps.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPath.h"
#include "platform/runner/ObjectReport.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace engine {

namespace {
// A fixed size, so the real window's size does not change whether a button counts as covered.
constexpr float kClickWidth = 1280, kClickHeight = 720;

// What covers the engine's screen.
struct Cover {
    ScreenCover covers;
};

// At the reference screen, the middle of the button lies under an advert.
bool UnderAdvert(Engine& engine, const Button& button) {
    const ScreenCover& covers = engine.State<Cover>().covers;
    if (!covers)
        return false;
    // Only the middle point is tested: a button at 100, 650 that is 200 x 40 large is asked about
    // at 200, 670. One scaled to nothing counts as not covered.
    const ScreenRect own = UiLayout(kClickWidth, kClickHeight).RectOf(button.gameObject());
    return own.width > 0 && own.height > 0 &&
           covers(own.x + own.width / 2, own.y + own.height / 2, kClickWidth, kClickHeight);
}

// No sprite is traced as null, which keeps it apart from a sprite with an empty name.
Trace::Fields SpriteName(const std::shared_ptr<const Sprite>& sprite) {
    return sprite ? Trace::Fields(sprite->name) : Trace::Fields(nullptr);
}
}  // namespace

void SetScreenCover(Engine& engine, ScreenCover cover) {
    engine.State<Cover>().covers = std::move(cover);
}

bool ClickAt(Engine& engine, const std::string& path) {
    const char* reason = nullptr;
    Button* button = nullptr;
    if (GameObject* object = FindObject(engine.scenes(), path, Inactive::Included)) {
        button = object->GetComponent<Button>();
        reason = button ? button->ClickRefusal() : "no button";
        // A null reason here means the button exists and accepts clicks, so it can be
        // dereferenced.
        if (!reason && UnderAdvert(engine, *button))
            reason = "covered";
    } else {
        reason = "no object";
    }
    Trace::Fields fields{{"path", path}, {"clicked", reason == nullptr}};
    if (reason)
        fields["reason"] = reason;
    // Written before the click, so this line precedes whatever the click itself traces.
    engine.trace().Write("click", fields);
    return !reason && button->Click();
}

void AddUiSteps(ScenarioSteps& steps) {
    Inspect::Add<Text>([](const Text& text, Trace::Fields& out) {
        out["text"] = text.text();
        out["color"] = Inspect::ColorText(text.color());
    });
    Inspect::Add<Image>([](const Image& image, Trace::Fields& out) {
        out["enabled"] = image.enabled();
        out["sprite"] = SpriteName(image.sprite());
        out["overrideSprite"] = SpriteName(image.overrideSprite());
        out["fillAmount"] = image.fillAmount();
        out["color"] = Inspect::ColorText(image.color());
    });
    Inspect::Add<Button>([](const Button& button, Trace::Fields& out) {
        out["enabled"] = button.enabled();
        out["interactable"] = button.interactable();
    });
    steps.Add("click", [](const StepArgs& args) -> std::unique_ptr<ScenarioStep> {
        args.Only({"path"});
        std::string path = args.Text("path");
        // The result is dropped: a refused click shows in the trace only.
        return std::make_unique<ActionStep>([path](Engine& engine) { ClickAt(engine, path); });
    });
}

}  // namespace engine
