#pragma once
// Sound fades, moved by a step each frame: fading in starts the sound at volume 0 and adds
// reference x frame time / duration every frame until it reaches the reference (the volume
// setting of the sound's group); fading out takes the same step off each frame while the volume
// is above 0, then sets it to 0 and stops the sound.

#include <string_view>

#include "frontend/front_platform.h"
#include "platform/task.h"

namespace hexfront {

// The sound class numbers of the design: 3 music, 2 ambient, anything else effects.
VolumeGroup GroupOfSoundClass(int soundClass);

// `reference` is the group's volume setting when the fade starts.
Task FadeInSound(Scheduler& scheduler, AudioPlayback& audio, std::string_view sound, double seconds,
                 float reference, bool loop);
Task FadeOutSound(Scheduler& scheduler, AudioPlayback& audio, std::string_view sound,
                  double seconds, float reference);

}  // namespace hexfront
