#pragma once
// Marks a level's vehicle objects for the level designer; it has no behaviour.
#include "platform/engine/Component.h"

class LeveVehicles : public engine::Component {};
