#pragma once
// Indexes the labels and sprites under a scene object by their objects' names, so
// panels find their widgets by name. Only objects active at indexing time count.

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Label;
class Sprite;
}  // namespace platform

namespace zantho {

class UiCollector {
 public:
  // Remembers the root and indexes it.
  void SetupObj(platform::GameObject* root);
  // Rebuilds both tables from the root.
  void ParseUIs();
  platform::GameObject* Obj() const { return m_Obj.Get(); }

  platform::Sprite* GetSprite(std::string_view key) const;
  platform::Label* GetFirstLabel(std::string_view key) const;
  // Null (logged) when no label has that name.
  const std::vector<platform::Weak<platform::Label>>* GetLabels(std::string_view key) const;
  void SetLabel(std::string_view key, std::string_view text) const;
  void SetSpriteName(std::string_view key, std::string_view spriteName) const;

 private:
  void Collect(platform::GameObject& object);

  platform::Weak<platform::GameObject> m_Obj;
  std::map<std::string, std::vector<platform::Weak<platform::Label>>, std::less<>> m_Labels;
  std::map<std::string, platform::Weak<platform::Sprite>, std::less<>> m_Sprites;
};

}  // namespace zantho
