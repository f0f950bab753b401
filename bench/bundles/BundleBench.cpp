// What start-up pays per bundle: checking a downloaded bundle's SHA-256 and reading its
// table, on a 4 MB bundle of text assets (the shipped localisation bundle is 150 KB).

#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleFile.h"
#include "platform/services/Sha256.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string MakeBundle() {
  platform::BundleWriter writer;
  for (int i = 0; i < 64; ++i) {
    std::string text;
    while (text.size() < 64 * 1024)
      text += "Strategy.Line." + std::to_string(text.size()) + ",Some words,一些字\n";
    writer.Add("Text" + std::to_string(i), platform::BundleAssetKind::Text, std::move(text));
  }
  return writer.Write();
}

const std::string& Bundle() {
  static const std::string s_Bundle = MakeBundle();
  return s_Bundle;
}

void BM_Sha256(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::Sha256Hex(Bundle()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bundle().size()));
}
BENCHMARK(BM_Sha256);

void BM_ReadBundleAndTakeEveryText(benchmark::State& state) {
  for (auto _ : state) {
    const auto bundle = platform::AssetBundle::FromBytes("bench", Bundle());
    for (const std::string& name : bundle->GetAllAssetNames())
      benchmark::DoNotOptimize(bundle->LoadAsset(name));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bundle().size()));
}
BENCHMARK(BM_ReadBundleAndTakeEveryText);

}  // namespace

BENCHMARK_MAIN();
