#pragma once
// Scenes and templates as data: resources/scenes/<Name>.scene.json.
//
//   {
//     "objects": [
//       {
//         "name": "UIRoot",
//         "active": false,                 // left out when true
//         "layer": 5,                      // left out when 0
//         "position": [0, 1.5, 0],         // local; left out when zero
//         "rotation": [0, 90, 0],          // local Euler degrees; left out when none
//         "scale": [2, 2, 2],              // left out when one
//         "components": [
//           {"type": "Label", "m_Text": "Room.Title"},
//           {"type": "Button", "enabled": false,
//            "onClick": [{"target": "UIRoot/Controller", "method": "TryShowStudyPanel"}]}
//         ],
//         "children": [ ... ]
//       },
//       {"template": "Characters/OldMan", "name": "OldMan1", "position": [3, 0, 0]}
//     ]
//   }
//
// Component fields sit next to "type" under the names of Fields() ("type" and "enabled"
// are taken, so no field may use them); fields equal to their initial value are left out. References are
// object paths from the top of the file (the first segment names a top object). An entry with "template" is a
// copy of that template file's top object, renamed, placed and given extra children and components by the
// entry. A template file is a scene file whose first top object is the template.

#include "platform/services/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Scene;

class SceneFile {
 public:
  // The file of a scene or template by name, matched without regard to case
  // ("soapbox" finds SoapBox.scene.json), under the scenes folder of the first resource
  // root that has it (Resources::Roots); nothing when there is none.
  static std::optional<std::string> FindFile(std::string_view name);
  // The parsed document of a scene or template file, cached; nothing (logged, naming the
  // file) when it is missing or malformed.
  static std::shared_ptr<const Json> Load(std::string_view name);
  // Parses a document given as text; `source` names it in log lines.
  static std::shared_ptr<const Json> Parse(std::string_view text, std::string_view source);
  static void ClearCache();

  // Builds the document's top objects into `scene` (or under `parent` when given);
  // answers the objects made. Unknown component types, fields the component does not
  // have, unresolved paths and bindings to methods their target does not offer (looked for
  // once the whole file is built) are logged, one line each.
  static std::vector<GameObject*> Build(const Json& document, std::string_view source, Scene* scene,
                                        GameObject* parent = nullptr);
  // Builds only the first top object of a template document under `parent`.
  static GameObject* BuildTemplate(const Json& document, std::string_view source, GameObject* parent);

  // The object and its subtree as a document (fields equal to their initial value left out).
  static Json Write(const std::vector<const GameObject*>& roots);
};

}  // namespace platform
