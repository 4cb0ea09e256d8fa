#pragma once

#include <chrono>
#include <string_view>

namespace shell {

// How long a screen reader takes to say a text, estimated from its length alone: its
// characters (letters, digits, spaces and signs alike, counted as UTF-8 code points) at
// kSpokenCharactersPerSecond, never less than kShortestSpeech nor more than kLongestSpeech.
//
// The rate is a little below a speech engine's at its default pace: espeak-ng says a Russian
// hint at about 14 characters a second at 175 words a minute, and numbers, units and
// abbreviations take longer than they are written. The floor covers the word the reader puts
// before a notification and the pause after it; the cap keeps a long hint from holding back
// what follows it for longer than a student waits for an answer.
inline constexpr double kSpokenCharactersPerSecond = 12;
inline constexpr std::chrono::milliseconds kShortestSpeech{1000};
inline constexpr std::chrono::milliseconds kLongestSpeech{10000};

// On the wall clock.
std::chrono::milliseconds SpeakingTime(std::string_view utf8);

}  // namespace shell
