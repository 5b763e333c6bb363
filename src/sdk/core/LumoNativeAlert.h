#pragma once
// A one-call native alert box, shown by the maker's Android alert plugin.
#include <string>

namespace LumoNativePopup {

class LumoNativeAlert {
  public:
    // Shows msg; nothing is returned and no answer is awaited.
    static void showAlertBox(const std::string& msg);
};

}  // namespace LumoNativePopup
