// Encoding the text of a journal or log into Windows-1251: linear in the text, whatever it
// holds. Target: 1 MB of any text in well under 100 ms.

#include "shell/core/cp1251.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// About 1 MB of UTF-8 made of one repeated piece.
std::string Megabyte(const std::string& piece)
{
    std::string text;
    while (text.size() < (1u << 20))
        text += piece;
    return text;
}

void Encode(benchmark::State& state, const std::string& piece)
{
    const std::string text = Megabyte(piece);
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::EncodeWindowsText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(Encode, Cyrillic, std::string("Иванов, группа Ф-11\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, OutsideTheCodePage, std::string("中文😀ұ"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, BrokenBytes, std::string("\xD0\xFF\x80"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
