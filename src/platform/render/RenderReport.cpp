/*
 * Registers what inspection shows of a renderer: its enabled flag and an array with one entry for
 * each material, in the renderer's order.
 */
#include "platform/render/RenderReport.h"

#include "platform/render/Renderer.h"
#include "platform/runner/ObjectReport.h"

namespace engine {

void AddRenderInspection() {
    Inspect::Add<Renderer>([](const Renderer& renderer, Trace::Fields& out) {
        out["enabled"] = renderer.enabled();
        Trace::Fields materials = Trace::Fields::array();
        for (const Material& material : renderer.materials()) {
            // Starts as an object, so a material with no colour set shows an empty object rather
            // than null.
            Trace::Fields colors = Trace::Fields::object();
            for (const auto& [property, color] : material.colors())
                colors[property] = Inspect::ColorText(color);
            materials.push_back({{"name", material.name()}, {"colors", colors}});
        }
        out["materials"] = std::move(materials);
    });
}

}  // namespace engine
