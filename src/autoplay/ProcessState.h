#pragma once
// The game's and the SDK's process-wide statics back to their values at process start, so that
// another game run in the same process (each test, each restart of the soak) starts as the first
// did. The one place that knows them all: a new static that outlives a run is reset here. Statics
// that are handles need nothing, as they read null once the run's objects are gone.
void ResetProcessState();
