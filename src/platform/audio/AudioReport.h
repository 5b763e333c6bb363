#pragma once
// What the "inspect" step shows of sound sources: the clip, whether it plays (and loops), its
// volume and pitch.
namespace engine {

void AddAudioInspection();

}  // namespace engine
