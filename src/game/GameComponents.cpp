#include "game/GameComponents.h"

#include "platform/engine/Fields.h"

void RegisterGameComponents() {}
