/*
 * Builds volume and pitch tweens from a getter, a setter, an end value and a duration, after a
 * null check that logs and hands back a default Tween.
 */
#include "platform/audio/audio_tweens.h"

namespace platform {
namespace {

// A tween on a missing source does nothing and reads as inactive.
bool Missing(AudioSource* s, const char* what) {
    if (s)
        return false;
    Log::Errorf("Tweens: {} needs an audio source", what);
    return true;
}

}  // namespace

Tween TweenVolume(AudioSource* source, float to, float duration) {
    if (Missing(source, "TweenVolume"))
        return {};
    // The lambdas hold the raw source pointer, so SetTarget is what ties the tween's life to the
    // source.
    return Tweens::To([source] { return source->volume(); },
                      [source](float v) { source->SetVolume(v); }, to, duration)
        .SetTarget(source);
}

Tween TweenPitch(AudioSource* source, float to, float duration) {
    if (Missing(source, "TweenPitch"))
        return {};
    return Tweens::To([source] { return source->pitch(); },
                      [source](float p) { source->SetPitch(p); }, to, duration)
        .SetTarget(source);
}

}  // namespace platform
