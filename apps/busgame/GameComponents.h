#pragma once
// The one place that registers every game and SDK component class with the scene loader.
void RegisterGameComponents();
