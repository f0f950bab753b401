/*
 * Reads materials from JSON files, caches them by name and converts them to and from scene file
 * values. Load() gives each caller the same cached object, so a change made to it shows wherever
 * it is used, while Copy() yields a separate one. The asset name decides how the codec writes a
 * material: with one, just that name; without one, all its properties. A failed load is not
 * cached, so the next request tries again.
 */
#include "platform/world/Material.h"

#include "platform/core/ResourcePath.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace platform {

namespace {

// A local static is built on first use, so it does not depend on the start-up order of other
// statics. The std::less<> comparison lets find() take a string_view without making a string.
std::map<std::string, MaterialPtr, std::less<>>& Cache() {
  static std::map<std::string, MaterialPtr, std::less<>> cache;
  return cache;
}

}  // namespace

MaterialPtr Material::Load(std::string_view name) {
  auto& cache = Cache();
  if (const auto it = cache.find(name); it != cache.end()) return it->second;
  // The name becomes part of a file path, so it is checked before any file is looked for. Cached
  // names have passed this check already.
  if (!IsSafeResourcePath(name)) {
    Log::Error("Material.Load() refused the name " + std::string(name));
    return nullptr;
  }
  const auto file = Resources::FindFile("materials/" + std::string(name) + ".material.json");
  const auto text = file ? Resources::ReadFile(*file) : std::nullopt;
  if (!text) {
    Log::Error("Material.Load() no material " + std::string(name));
    return nullptr;
  }
  std::string error;
  const auto json = ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    Log::Error("Material.Load() malformed material " + file->string() + ": " + error);
    return nullptr;
  }
  MaterialPtr material = FromJson(*json, std::string(name));
  // Keeps the requested name, even if the JSON gives another display name, so that a saved
  // reference finds the same file again.
  material->m_AssetName = std::string(name);
  cache.emplace(std::string(name), material);
  return material;
}

// Materials still held elsewhere live on through their shared pointers, but the next Load() of
// that name makes a new object.
void Material::ClearCache() { Cache().clear(); }

Color Material::GetColor(std::string_view property) const {
  const auto it = m_Colors.find(property);
  return it != m_Colors.end() ? it->second : Color::White();
}

std::string Material::GetTexture(std::string_view property) const {
  const auto it = m_Textures.find(property);
  return it != m_Textures.end() ? it->second : std::string();
}

void Material::SetTexture(std::string_view property, std::string texture) {
  m_Textures.insert_or_assign(std::string(property), std::move(texture));
}

MaterialPtr Material::Copy() const {
  auto copy = std::make_shared<Material>(*this);
  copy->m_Name = m_Name + " (Instance)";
  // Each copy adds the suffix, so a copy of a copy carries it twice. Clearing the asset name below
  // makes the codec write the copy's own properties.
  copy->m_AssetName.clear();
  return copy;
}

Json Material::ToJson() const {
  Json json = Json::object();
  // Empty parts are left out, so a blank material becomes {}.
  if (!m_Name.empty()) json["name"] = m_Name;
  Json colors = Json::object();
  for (const auto& [property, color] : m_Colors) colors[property] = FieldCodec<Color>::Encode(color);
  if (!colors.empty()) json["colors"] = std::move(colors);
  Json textures = Json::object();
  for (const auto& [property, texture] : m_Textures) textures[property] = texture;
  if (!textures.empty()) json["textures"] = std::move(textures);
  return json;
}

MaterialPtr Material::FromJson(const Json& json, std::string name) {
  auto material = std::make_shared<Material>(std::move(name));
  // A name in the JSON replaces the one passed in.
  if (const auto it = json.find("name"); it != json.end() && it->is_string())
    material->m_Name = it->get<std::string>();
  if (const auto colors = json.find("colors"); colors != json.end() && colors->is_object()) {
    for (auto it = colors->begin(); it != colors->end(); ++it) {
      Color color;
      // A value that does not decode leaves the property unset, so GetColor() answers white for
      // it; the other colours still load.
      if (FieldCodec<Color>::Decode(it.value(), color)) {
        material->SetColor(it.key(), color);
      } else {
        Log::Warning("Material " + material->m_Name + ": colour " + it.key() + " is not a colour");
      }
    }
  }
  if (const auto textures = json.find("textures"); textures != json.end() && textures->is_object()) {
    for (auto it = textures->begin(); it != textures->end(); ++it) {
      if (it.value().is_string()) material->SetTexture(it.key(), it.value().get<std::string>());
    }
  }
  return material;
}

Json FieldCodec<MaterialPtr>::Encode(const MaterialPtr& material) {
  if (!material) return nullptr;
  if (!material->AssetName().empty()) return material->AssetName();
  return material->ToJson();
}

bool FieldCodec<MaterialPtr>::Decode(const Json& json, MaterialPtr& material) {
  if (json.is_null()) {
    material = nullptr;
    return true;
  }
  if (json.is_string()) {
    material = Material::Load(json.get<std::string>());
    return true;  // a missing material is logged by Load and leaves an empty slot
  }
  // Numbers, arrays and booleans are refused, and the caller's material stays as it was.
  if (!json.is_object()) return false;
  material = Material::FromJson(json, "");
  return true;
}

}  // namespace platform
