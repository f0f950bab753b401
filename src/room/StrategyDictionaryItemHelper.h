#pragma once
// On each dictionary row: a press opens the line the row is named after.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace zantho {

class RoomManager;

class StrategyDictionaryItemHelper : public platform::Behaviour {
 public:
  // The room that rows report to; set by the room when it starts.
  inline static platform::Weak<RoomManager> s_System;

  void Click();

  void Methods(platform::MethodList& m) override;

 protected:
  void OnClick() override { Click(); }
};

}  // namespace zantho
