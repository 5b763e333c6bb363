/*
 * Registers the `ad` step with the scenario runner. The factory checks the arguments and turns
 * them into one layer of settings, and the action it returns merges that layer into the inventory
 * of the engine it runs in.
 */
#include "platform/ads/AdSteps.h"

#include <stdexcept>

#include "platform/ads/AdNetworks.h"
#include "platform/base/JsonText.h"
#include "platform/runner/ScenarioSteps.h"

namespace ads {

void AddAdSteps(engine::ScenarioSteps& steps) {
    steps.Add("ad", [](const engine::StepArgs& args) -> std::unique_ptr<engine::ScenarioStep> {
        args.Only({"network", "format", "unit", "fill", "after", "duration", "viewer"});
        const std::string network = args.Text("network");
        const std::string format = args.Text("format");
        const std::string unit = args.Has("unit") ? args.Text("unit") : "";
        if (!AdInventory::IsNetwork(network))
            args.Fail("\"network\" must be admob or unity, got " +
                      engine::JsonPreview(args.Raw("network")));
        if (!AdInventory::IsFormat(format))
            args.Fail("\"format\" must be banner, interstitial or rewarded, got " +
                      engine::JsonPreview(args.Raw("format")));
        // An explicit empty unit is refused because Set reads an empty unit as the whole format.
        if (args.Has("unit") && unit.empty())
            args.Fail("\"unit\" must not be empty");
        // Copying just the keys that were given leaves the other settings unset, so the merge does
        // not overwrite them.
        nlohmann::ordered_json given = nlohmann::ordered_json::object();
        for (const char* key : {"fill", "after", "duration", "viewer"}) {
            if (args.Has(key))
                given[key] = args.Raw(key);
        }
        if (given.empty())
            args.Fail("needs at least one of \"fill\", \"after\", \"duration\", \"viewer\"");
        AdInventory::Settings settings;
        try {
            settings.Read(given, "ad");
        } catch (const std::invalid_argument& e) {
            args.Fail(e.what());
        }
        // The captures are copies, since the action runs after this factory has returned.
        return std::make_unique<engine::ActionStep>([=](engine::Engine& engine) {
            engine.Module<AdNetworks>().inventory().Set(network, format, unit, settings);
        });
    });
}

}  // namespace ads
