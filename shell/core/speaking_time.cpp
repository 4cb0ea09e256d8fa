#include "speaking_time.h"

#include <algorithm>
#include <cmath>

namespace shell {

std::chrono::milliseconds SpeakingTime(std::string_view utf8)
{
    // Every byte but a continuation byte (10xxxxxx) starts a character.
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    const auto said = std::chrono::milliseconds(std::lround(1000.0 * static_cast<double>(characters) / kSpokenCharactersPerSecond));
    return std::clamp(said, kShortestSpeech, kLongestSpeech);
}

}  // namespace shell
