/*
 * Start records the local position and each later OnEnable puts the object back there, while
 * Update follows the selection panel.
 */
#include "level/vehicleResetMenu.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

void vehicleResetMenu::Describe(engine::Fields<vehicleResetMenu>& fields) {
    fields.Add("vehicleSelec", &vehicleResetMenu::vehicleSelec);
}

void vehicleResetMenu::OnEnable() {
    engine().time().SetTimeScale(1);
    if (startPos)
        transform().SetLocalPosition(*startPos);
}

void vehicleResetMenu::Start() {
    startPos = transform().localPosition();
}

void vehicleResetMenu::Update() {
    engine::GameObject* panel = vehicleSelec.Get();
    // A panel hidden through a parent counts as hidden too; with an empty handle the vehicle stays
    // shown.
    if (panel && !panel->activeInHierarchy())
        gameObject().SetActive(false);
}
