// Tween shortcuts for audio sources: volume and pitch. Each tween has the source as its
// target, so killing the source's tweens cancels its fades, and a fade ends, untouched,
// when the source's object is destroyed.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/tween/tweens.h"

namespace platform {

Tween TweenVolume(AudioSource* source, float to, float duration);
Tween TweenPitch(AudioSource* source, float to, float duration);

}  // namespace platform
