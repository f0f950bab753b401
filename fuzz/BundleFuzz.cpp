// Content bundles and manifests on arbitrary bytes: the input is read as a bundle file and,
// separately, parsed as a manifest's JSON text. What is accepted must survive a round trip.

#include "FuzzSupport.h"

#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/BundleName.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Rejecting the text is a correct outcome, so a failed parse just returns. The properties below
// bind accepted manifests only.
void CheckManifest(std::string_view text) {
  const auto manifest = platform::BundleManifest::Parse(text, "fuzz");
  if (!manifest) return;
  for (const platform::BundleManifestEntry& entry : manifest->Entries()) {
    if (!platform::IsSafeBundleName(entry.Name)) fuzz::Fail("an accepted manifest names a bundle unsafely");
    for (const std::string& dependency : manifest->GetAllDependencies(entry.Name)) {
      if (!platform::IsSafeBundleName(dependency)) fuzz::Fail("an accepted dependency name is unsafe");
    }
  }
  const std::string written = manifest->ToText();
  const auto again = platform::BundleManifest::Parse(written, "fuzz again");
  // The comparison is between two written texts, not with the input, which may be spaced
  // differently. Writing, parsing and writing again must change nothing.
  if (!again || again->ToText() != written) fuzz::Fail("a written manifest does not read back the same");
}

// Takes its own copy of the bytes, so the last step can move them into the bundle while the caller
// keeps its input.
void CheckBundle(std::string bytes) {
  const std::size_t size = bytes.size();
  const auto file = platform::BundleFile::Read(bytes, "fuzz");
  if (!file) return;
  platform::BundleWriter writer;
  for (const platform::BundleFile::Asset& asset : file->Assets()) {
    // Catches a table whose stated length reaches beyond the input: from a 100-byte file, no asset
    // may claim 101 bytes.
    if (asset.bytes.size() > size) fuzz::Fail("an asset is bigger than the file");
    if (!writer.Add(asset.name, asset.kind, std::string(asset.bytes)))
      fuzz::Fail("an accepted asset cannot be written");
  }
  const auto again = platform::BundleFile::Read(writer.Write(), "fuzz again");
  // The counts are compared first, so the loop below can index both lists with the same i.
  if (!again || again->Assets().size() != file->Assets().size())
    fuzz::Fail("a rewritten bundle does not read back");
  // Assets are compared by position, so the order must survive the rewrite as well as the name,
  // kind and bytes.
  for (std::size_t i = 0; i < file->Assets().size(); ++i) {
    const auto& before = file->Assets()[i];
    const auto& after = again->Assets()[i];
    if (before.name != after.name || before.kind != after.kind || before.bytes != after.bytes) {
      fuzz::Fail("a rewritten asset differs");
    }
  }
  // The same bytes now go through the loader, which must accept whatever the plain reader
  // accepted.
  const auto bundle = platform::AssetBundle::FromBytes("fuzz", std::move(bytes));
  if (!bundle) fuzz::Fail("a readable file is not a bundle");
  for (const std::string& name : bundle->GetAllAssetNames()) {
    const auto asset = bundle->LoadAsset(name);
    // A manifest packed inside a bundle gets the same checks as one given as bare text.
    if (asset && asset->Kind() == platform::BundleAssetKind::Manifest) {
      if (const auto text = std::dynamic_pointer_cast<const platform::TextAsset>(asset))
        CheckManifest(text->Text());
    }
  }
}

}  // namespace

// The same input goes to both readers, so the fuzzer can reach the manifest parser without first
// having to build a valid bundle around it. Rejected input also returns 0; only a broken property
// aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietConsole();
  const std::string input(reinterpret_cast<const char*>(data), size);
  CheckBundle(input);
  CheckManifest(input);
  return 0;
}
