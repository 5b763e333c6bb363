#pragma once
// One bus of the vehicle selection panel, as the scene describes it: its buttons and lock marker,
// the buy label (whose "{##}" becomes the price) and the price. The handling values are kept
// with the record; nothing reads them.
#include "platform/base/Handle.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

struct vehicalSelectionInfo {
    static void Describe(engine::Fields<vehicalSelectionInfo>& fields);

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
