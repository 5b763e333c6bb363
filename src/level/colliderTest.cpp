/*
 * Turns each collision start into one info line, with no filtering.
 */
#include "level/colliderTest.h"

#include "platform/base/Log.h"
#include "platform/physics/Collision.h"

void colliderTest::OnCollisionEnter(const engine::Collision& collision) {
    engine::log().Info(collision.gameObject().name());
}
