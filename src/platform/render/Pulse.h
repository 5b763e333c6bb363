#pragma once
// Makes its object's renderer breathe: the bounds grow across (x and z, not in height) by up to
// `amount` of their size and shrink back, once every `period` seconds of game time, so that a
// marker catches the eye in both views. For a marker's own look only: nothing else of the object
// (its colliders, what the game asks of it) changes with it.
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Renderer;

class Pulse : public Behaviour {
  public:
    static void Describe(Fields<Pulse>& f);

    void Start() override;
    void Update() override;

  private:
    float amount_ = 0.25f;
    float period_ = 1.0f;
    Vector3 size_;  // the renderer's own, at the start
    bool started_ = false;
};

}  // namespace engine
