#pragma once
// The wallet's refresh callback: no arguments, no result.
#include <functional>

using noParDelegate = std::function<void()>;
