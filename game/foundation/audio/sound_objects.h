// Builds the game's named sounds and music tracks as child objects of a parent (the
// main scene's services object): one SoundComponent per SoundType name and one
// MusicComponent per MusicType name, each with the synthesised clip of its name.
#pragma once

#include "platform/core/transform.h"

namespace game {

// "Sound - <name>" objects with the default settings (volume 0.75, pitch 1, no loop).
void BuildSoundObjects(platform::Transform* parent);
// "Music - <name>" objects with the default settings (volume 0.75, looping, not
// persistent: the main scene stays loaded for the whole run).
void BuildMusicObjects(platform::Transform* parent);

}  // namespace game
