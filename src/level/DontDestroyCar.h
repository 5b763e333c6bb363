#pragma once
// A marker that scenes put on vehicle objects; it does nothing.
#include "platform/engine/Behaviour.h"

class DontDestroyCar : public engine::Behaviour {};
