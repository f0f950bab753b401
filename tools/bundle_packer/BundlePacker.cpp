// Packs resources into the content bundles and manifests of each platform:
//
//   zantho-bundle-packer --list tools/bundle_packer/Bundles.json --resources resources
//                        --out resources/AssetBundles     (writes what changed)
//   zantho-bundle-packer ... --check                      (exit 1 when out of date)

#include "platform/bundles/BundlePacking.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <CLI/CLI.hpp>
#include <iostream>

// Reads the bundle list, packs everything in memory through PackBundles, then either compares the
// result with the output folder or writes it there. Both modes start from the same packed bytes,
// so a check judges exactly what a write would be given. Errors and stale files go to stderr, the
// count of written files to stdout.
int main(int argc, char** argv) {
  CLI::App app{"Packs resources into content bundles"};
  std::string list;
  std::string resources;
  std::string out;
  bool check = false;
  bool warnOnly = false;
  app.add_option("--list", list, "the bundle list (JSON)")->required();
  app.add_option("--resources", resources, "the resources folder")->required();
  app.add_option("--out", out, "the folder that gets one folder per platform")->required();
  app.add_flag("--check", check, "write nothing; fail when a packed file is missing or differs");
  app.add_flag("--warn-only", warnOnly, "report a failure but exit 0 (the build keeps going)");
  // Returns from main itself on bad arguments or --help, before failure is set, so --warn-only
  // does not soften a usage error.
  CLI11_PARSE(app, argc, argv);

  const int failure = warnOnly ? 0 : 1;
  const std::optional<std::string> listText = platform::Resources::ReadFile(list);
  if (!listText) {
    std::cerr << "zantho-bundle-packer: cannot read " << list << "\n";
    return failure;
  }
  const std::optional<platform::PackedBundles> files = platform::PackBundles(*listText, resources);
  if (!files) return failure;
  if (check) {
    // Counts instead of stopping at the first difference, so one run names every stale file: two
    // differing files give two lines and exit 1, or 0 with --warn-only.
    int stale = 0;
    for (const auto& [relative, bytes] : *files) {
      const auto present = platform::Resources::ReadFile(std::filesystem::path(out) / relative);
      // The missing case must be tested first, since present is dereferenced next.
      if (!present || *present != bytes) {
        std::cerr << "zantho-bundle-packer: out of date: " << relative << "\n";
        ++stale;
      }
    }
    return stale == 0 ? 0 : failure;
  }
  const int changed = platform::WritePackedBundles(*files, out);
  // A negative count signals failure; zero is success and prints nothing.
  if (changed < 0) return failure;
  if (changed > 0) std::cout << "zantho-bundle-packer: " << changed << " bundle files written\n";
  return 0;
}
