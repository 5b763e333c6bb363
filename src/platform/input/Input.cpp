/*
 * Turns key events into per-frame down, held and up sets, and key names into codes and back. Press
 * and SetHeld only queue changes; BeginFrame publishes them, and EndFrame clears the one-frame
 * sets and queues the release of keys that are not held from outside. A single Press thus reads as
 * down and held in one frame and as up in the next.
 */
#include "platform/input/Input.h"

#include <array>
#include <utility>

namespace engine {

namespace {
struct KeyName {
    KeyCode key;
    const char* name;
};

constexpr std::array kSpecialKeys{
    KeyName{KeyCode::Escape, "Escape"},         KeyName{KeyCode::Return, "Return"},
    KeyName{KeyCode::Space, "Space"},           KeyName{KeyCode::Tab, "Tab"},
    KeyName{KeyCode::Backspace, "Backspace"},   KeyName{KeyCode::UpArrow, "UpArrow"},
    KeyName{KeyCode::DownArrow, "DownArrow"},   KeyName{KeyCode::LeftArrow, "LeftArrow"},
    KeyName{KeyCode::RightArrow, "RightArrow"},
};
}  // namespace

std::optional<KeyCode> ParseKeyCode(const std::string& name) {
    for (const auto& entry : kSpecialKeys) {
        if (name == entry.name)
            return entry.key;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Needs A to Z in unbroken order in the enum: "C" is A + 2. The digits below need the same
        // of Alpha0 to Alpha9.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    }
    if (name.size() == 6 && name.rfind("Alpha", 0) == 0 && name[5] >= '0' && name[5] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    }
    return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
    for (const auto& entry : kSpecialKeys) {
        if (key == entry.key)
            return entry.name;
    }
    int code = static_cast<int>(key);
    if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z)) {
        return std::string(1, static_cast<char>('A' + code - static_cast<int>(KeyCode::A)));
    }
    return "Alpha" + std::to_string(code - static_cast<int>(KeyCode::Alpha0));
}

void Input::SetHeld(KeyCode key, bool held) {
    if (held) {
        // Only a change counts: repeating held = true queues no second press.
        if (heldExternally_.insert(key).second)
            pressed_.insert(key);
    } else if (heldExternally_.erase(key) > 0) {
        releasing_.insert(key);
    }
}

void Input::BeginFrame() {
    down_ = std::move(pressed_);
    // A moved-from set has no promised contents, so it is emptied explicitly.
    pressed_.clear();
    up_ = std::move(releasing_);
    releasing_.clear();
    for (KeyCode key : down_)
        held_.insert(key);
    // Releases come last, so a key in both sets ends up not held.
    for (KeyCode key : up_)
        held_.erase(key);
}

void Input::EndFrame() {
    // One-frame presses are released after the frame that saw them down.
    for (KeyCode key : down_) {
        if (!heldExternally_.count(key))
            releasing_.insert(key);
    }
    down_.clear();
    up_.clear();
}

}  // namespace engine
