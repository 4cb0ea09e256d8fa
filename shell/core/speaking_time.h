#pragma once

#include <chrono>
#include <string_view>

namespace shell {

// How long a screen reader takes to say a text, estimated from its length alone: its
// characters (letters, digits, spaces and signs alike, counted as UTF-8 code points) at
// kSpokenCharactersPerSecond, never less than kShortestSpeech nor more than kLongestSpeech.
//
// The rate is what Orca at its default rate says through speech-dispatcher and espeak-ng in
// Russian, on average over an announcement of a row and its hint: a hint goes at 10 to 12
// characters a second, a row of numbers and units at 4 to 5, as Orca names its semicolons,
// commas and primes. The floor covers the word the reader puts before a notification; the
// cap keeps a long hint from holding back what follows it without end (a key or a click
// stops the reader, and with it the wait, anyway).
inline constexpr double kSpokenCharactersPerSecond = 6;
inline constexpr std::chrono::milliseconds kShortestSpeech{1000};
inline constexpr std::chrono::milliseconds kLongestSpeech{20000};

// On the wall clock.
std::chrono::milliseconds SpeakingTime(std::string_view utf8);

}  // namespace shell
