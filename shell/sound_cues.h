#pragma once

namespace shell {

// Gives the program its sound cues: the platform's tick is played on the sound device from
// then on. Only a program that calls this loads the sound library (link fizlab_sound).
void UseSoundCues();

}  // namespace shell
