#pragma once
// One bus of the vehicle selection panel, as the scene describes it: its buttons and lock marker,
// the buy label (whose "{##}" becomes the price), the price, and the name and handling values
// shown beside the card (top speed in km/h, steering lock in degrees).
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

struct vehicalSelectionInfo {
    static void Describe(engine::Fields<vehicalSelectionInfo>& fields);
    // "NAME" over "Top speed 58 km/h   Steering 34°".
    std::string InfoText() const;

    std::string name;
    engine::Handle<engine::GameObject> vehical;
    engine::Handle<engine::GameObject> locked;
    engine::Handle<engine::GameObject> selectBtn;
    engine::Handle<engine::GameObject> selectedBtn;
    engine::Handle<engine::GameObject> buyBtn;
    engine::Handle<engine::Text> buyText;
    float unlockCash = 500;
    float maxSteeringAngle = 40;
    float clutchInertia = 0.5f;
    float maxSpeed = 160;
};
