// Parsing speed of the sheet loader on a generated 10 MB table shaped like the
// strategy list (ids, keys, kind names, small signed numbers). The sheet is also
// written to <build>/bench-data/ so tools/peer_bench.py can time other parsers on it.

#include "data/SpreadSheetLoader.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr size_t kSheetBytes = 10u << 20;

std::string GenerateSheet(std::string_view lineEnd) {
  static constexpr std::string_view kKinds[] = {"Rap", "Lesson", "Fortune", "Gender", "Joke"};
  std::string text;
  text.reserve(kSheetBytes + 256);
  unsigned state = 12345;
  auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7fff; };
  for (int id = 1; text.size() < kSheetBytes; ++id) {
    text += std::to_string(id);
    text += "\tStrategy.Line.";
    text += std::to_string(id);
    text += '\t';
    text += kKinds[id % 5];
    text += '\t';
    text += std::to_string(next() % 10);
    for (int kind = 0; kind < 6; ++kind) {
      text += '\t';
      text += std::to_string(static_cast<int>(next() % 21) - 10);
    }
    text += '\t';
    if (id % 7 == 0) text += "Response.Customer.AdultWoman.LongerKey";  // some cells exceed inline storage
    text += lineEnd;
  }
  return text;
}

void WriteForPeers(const std::string& text, const char* name) {
  const std::filesystem::path dir(ZANTHO_BENCH_DATA_DIR);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::ofstream(dir / name, std::ios::binary) << text;
}

// Times the parse alone; the rows are freed outside the timed part (freeing millions of
// small strings is the allocator's cost, shown apart by the "AndFree" runs).
void Parse(benchmark::State& state, const std::string& text, bool timeFree) {
  for (auto _ : state) {
    zantho::SheetRows rows;
    zantho::SheetRow header;
    benchmark::DoNotOptimize(zantho::SpreadSheetLoader::ParseSpreadSheet(text, rows, false, header));
    benchmark::DoNotOptimize(rows.data());
    if (!timeFree) state.PauseTiming();
    rows = {};
    if (!timeFree) state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

const std::string& LfSheet() {
  static const std::string text = [] {
    std::string sheet = GenerateSheet("\n");
    WriteForPeers(sheet, "sheet.tsv");
    return sheet;
  }();
  return text;
}

const std::string& CrlfSheet() {
  static const std::string text = GenerateSheet("\r\n");
  return text;
}

void BM_ParseSpreadSheet(benchmark::State& state) { Parse(state, LfSheet(), false); }
void BM_ParseSpreadSheetCrlf(benchmark::State& state) { Parse(state, CrlfSheet(), false); }
// Parse and free, as a reader that drops its rows pays (and as the peer's figure counts).
void BM_ParseSpreadSheetAndFree(benchmark::State& state) { Parse(state, LfSheet(), true); }

BENCHMARK(BM_ParseSpreadSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSpreadSheetCrlf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSpreadSheetAndFree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
