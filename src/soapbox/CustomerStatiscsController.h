#pragma once
// The row of follower icons on the end panel. Its children become "Customer0",
// "Customer1", ... in order, their sprites hidden until Set shows one.

#include "platform/core/Behaviour.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
class Sprite;
}

namespace zantho {

class CustomerStatiscsController : public platform::Behaviour {
 public:
  void SetupStructure();
  // Shows icon `index` with the sprite; an index past the row's icons is ignored.
  void Set(std::size_t index, std::string spriteName);
  std::size_t Count() const { return m_Followers.size(); }

 protected:
  void Start() override { SetupStructure(); }

 private:
  bool m_IsInitialized = false;
  std::vector<platform::Weak<platform::Sprite>> m_Followers;
};

}  // namespace zantho
