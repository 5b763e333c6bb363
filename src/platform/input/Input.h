#pragma once
// Key input. A key pressed by the player or a scenario reads as down for exactly one frame.
// Escape is the platform's back key.
#include <optional>
#include <set>
#include <string>

namespace engine {

enum class KeyCode {
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
};

// "Escape", "Space", "A", "Alpha1", ...; nothing for an unknown name.
std::optional<KeyCode> ParseKeyCode(const std::string& name);
std::string KeyCodeName(KeyCode key);

class Input {
  public:
    bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
    bool GetKey(KeyCode key) const { return held_.count(key) > 0; }

    // A press that shows as down in the next frame and is released after it.
    void Press(KeyCode key) { pressed_.insert(key); }
    void SetHeld(KeyCode key, bool held);

    // Called by the engine at the start and the end of each frame.
    void BeginFrame();
    void EndFrame();

  private:
    std::set<KeyCode> pressed_, down_, held_, up_, releasing_, heldExternally_;
};

}  // namespace engine
