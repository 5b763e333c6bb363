/*
 * Start records the renderer's bounds and Update scales x and z from that record each frame, so
 * growth never compounds. Without a renderer at Start, Update does nothing.
 */
#include "platform/render/Pulse.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace engine {

void Pulse::Describe(Fields<Pulse>& f) {
    f.Add("amount", &Pulse::amount_).Add("period", &Pulse::period_);
}

void Pulse::Start() {
    if (const Renderer* renderer = GetComponent<Renderer>()) {
        size_ = renderer->boundsSize();
        started_ = true;
    }
}

void Pulse::Update() {
    Renderer* renderer = GetComponent<Renderer>();
    if (!started_ || !renderer || period_ <= 0)
        return;
    constexpr double kTwoPi = 6.283185307179586;
    // The fraction of the current period, from 0 up to 1. With the defaults, time 2.5 gives phase
    // 0.5, cosine -1 and grow 1.25, the peak.
    const double phase = std::fmod(engine().time().time(), static_cast<double>(period_)) / period_;
    const float grow =
        1.0f + amount_ * 0.5f * (1.0f - static_cast<float>(std::cos(kTwoPi * phase)));
    renderer->SetBoundsSize({size_.x * grow, size_.y, size_.z * grow});
}

}  // namespace engine
