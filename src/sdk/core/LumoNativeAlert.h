#pragma once
// A one-call native alert box, shown by the maker's Android alert plugin.
#include <string>

namespace engine {
class Engine;
}

namespace LumoNativePopup {

class LumoNativeAlert {
  public:
    // Shows msg through the engine's Android bridge; nothing is returned and no answer is awaited.
    static void showAlertBox(engine::Engine& engine, const std::string& msg);
};

}  // namespace LumoNativePopup
