#pragma once
// Every component type that scene files may name, made known once at start-up.

namespace zantho {

void RegisterComponentTypes();

}  // namespace zantho
