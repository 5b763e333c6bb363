/*
 * Removes a far, unseen traffic object and reports the removal to the AI manager. Start launches
 * the grace wait, whose end sets WaitonStart; until then Update returns at once. After that Update
 * tests the distance and visibility each frame, and switches itself off once it has removed the
 * root.
 */
#include "level/DestroySceneObject.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/AITrafficManager.h"

void DestroySceneObject::Describe(engine::Fields<DestroySceneObject>& fields) {
    fields.Add("clearDistance", &DestroySceneObject::clearDistance)
        .Add("myRoot", &DestroySceneObject::myRoot)
        .Add("myBody", &DestroySceneObject::myBody)
        .Add("human", &DestroySceneObject::human)
        .Add("vehicle", &DestroySceneObject::vehicle);
}

void DestroySceneObject::Start() {
    if (!myRoot || !myBody) {
        engine::log().Error("DestroySceneObject: " + gameObject().Path() +
                            " needs myRoot and myBody; it will never be cleared");
    }
    StartCoroutine(WaitBeforeClearing());
}

engine::Routine DestroySceneObject::WaitBeforeClearing() {
    co_await engine::WaitForSeconds(kGraceSeconds);
    WaitonStart = true;
}

void DestroySceneObject::Update() {
    if (!WaitonStart)
        return;
    engine::AITrafficManager* manager = engine::AITrafficManager::Instance(engine());
    engine::Transform* player = manager ? manager->player() : nullptr;
    engine::GameObject* root = myRoot.Get();
    engine::Renderer* body = myBody.Get();
    // A missing player only postpones the test to the next frame.
    if (!player || !root || !body)
        return;
    // Either condition keeps the object: at exactly clearDistance it stays, and so does a distant
    // one that a camera still sees.
    if (engine::Vector3::Distance(transform().position(), player->position()) <= clearDistance ||
        body->IsVisibleToAnyCamera())
        return;
    engine::Destroy(*root);
    // The two flags are independent: each one set reports its own removal, and with neither set
    // the manager is told nothing.
    if (human)
        manager->PedestrianRemoved();
    if (vehicle)
        manager->VehicleRemoved();
    // Counted once, even when myRoot is not this object's own root.
    SetEnabled(false);
}
