#pragma once
// The objects a script names, and what it prints about them.

#include <string>
#include <string_view>

namespace platform {
class GameObject;
}

namespace zantho {

// The one live object (active or not) a script's TARGET names: the object whose path from
// its scene's top object is TARGET, else the one whose name or path ends in TARGET. Null with
// the reason when none or several match (the reason lists their paths).
platform::GameObject* FindScriptTarget(std::string_view target, std::string& reason);

// `ui PATH active=0/1 alpha=A text="..." value=V`: the object's text is its label's (or
// its first child label's), its value a bar's, slider's, toggle's or input field's.
std::string DescribeObject(const platform::GameObject& object);

// The text of the key-value store entry, whatever its kind; empty when there is none.
std::string StoreText(std::string_view key);

}  // namespace zantho
