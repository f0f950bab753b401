#pragma once
// What is taken out of a loaded bundle. Objects are shared: unloading the bundle drops
// its bytes, while objects already taken from it stay usable by whoever holds them.

#include "platform/bundles/BundleFile.h"
#include "platform/services/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

class LoadedAsset {
 public:
  LoadedAsset(std::string name, BundleAssetKind kind) : m_Name(std::move(name)), m_Kind(kind) {}
  virtual ~LoadedAsset() = default;
  const std::string& Name() const { return m_Name; }
  BundleAssetKind Kind() const { return m_Kind; }

 private:
  std::string m_Name;
  BundleAssetKind m_Kind;
};

// A text asset (tables, the localisation CSV, the manifest's JSON).
class TextAsset : public LoadedAsset {
 public:
  TextAsset(std::string name, BundleAssetKind kind, std::string text)
      : LoadedAsset(std::move(name), kind), m_Text(std::move(text)) {}
  const std::string& Text() const { return m_Text; }

 private:
  std::string m_Text;
};

// A sound: the file's bytes (RIFF WAVE) and its length, for AudioSource::SetClip/SetClipLength.
class AudioClipAsset : public LoadedAsset {
 public:
  AudioClipAsset(std::string name, std::string bytes);
  const std::string& Bytes() const { return m_Bytes; }
  // Seconds of sound; 0 when the bytes are not a PCM WAVE file.
  float Length() const { return m_Length; }

 private:
  std::string m_Bytes;
  float m_Length = 0.0f;
};

// An object template or a scene, as a parsed scene document (see core/SceneFile.h).
class SceneDocumentAsset : public LoadedAsset {
 public:
  SceneDocumentAsset(std::string name, BundleAssetKind kind, std::shared_ptr<const Json> document)
      : LoadedAsset(std::move(name), kind), m_Document(std::move(document)) {}
  const std::shared_ptr<const Json>& Document() const { return m_Document; }
  // A new object from the template under `parent`; nullptr (logged) when it cannot be built.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

 private:
  std::shared_ptr<const Json> m_Document;
};

// A bundle in memory: the engine's bundle handle.
class AssetBundle {
 public:
  // Nothing (logged) when the bytes are not a valid bundle.
  static std::shared_ptr<AssetBundle> FromBytes(std::string name, std::string bytes);

  const std::string& Name() const { return m_Name; }
  bool IsUnloaded() const { return !m_File; }
  // The bundle file's bytes (to keep them elsewhere without a copy); empty once unloaded.
  std::string_view Bytes() const { return m_File ? m_File->Bytes() : std::string_view(); }
  std::vector<std::string> GetAllAssetNames() const;
  // The names of its scene assets.
  std::vector<std::string> GetAllScenePaths() const;
  // The asset, made into its object; nullptr when missing, of another kind than `kind`
  // (when one is given), malformed (logged) or the bundle is unloaded.
  std::shared_ptr<const LoadedAsset> LoadAsset(std::string_view name,
                                               std::optional<BundleAssetKind> kind = std::nullopt) const;
  // Drops the bytes; objects already taken stay alive.
  void Unload() { m_File.reset(); }

 private:
  std::string m_Name;
  std::optional<BundleFile> m_File;
};

}  // namespace platform
