#pragma once

// A cue is a fixed range of samples of the program's wave file, first to last inclusive.
struct SoundCue {
    int firstSample;
    int lastSample;
};

inline constexpr SoundCue ClickCue{0, 50};
inline constexpr SoundCue StartUpCue{32462, 49691};
inline constexpr SoundCue GameStartCue{51, 15560};
inline constexpr SoundCue MissedShotCue{54937, 55817};
inline constexpr SoundCue InfractionCue{63180, 64294};
inline constexpr SoundCue StoppageCue{56817, 63178};
// A click the screen cannot take (the shooter as his own assist): a short low buzz.
inline constexpr SoundCue RefusedCue{50500, 53000};

inline constexpr const char* kSoundFileName = "hoopsy.wav";

// Plays a cue through the program's sound service and returns when it has played; does
// nothing while sound effects are off. Defined with the sound service.
void PlayCue(const SoundCue& cue);
