#pragma once
// A marker that scenes put on the on-screen driving controls; it does nothing.
#include "platform/engine/Behaviour.h"

class CommonOnScreenControl : public engine::Behaviour {};
