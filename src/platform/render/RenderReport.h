#pragma once
// What the "inspect" step shows of renderers: each material's name and colours.
namespace engine {

void AddRenderInspection();

}  // namespace engine
