#pragma once
// What widgets and panels share: an alpha of their own, combined with the alpha of the
// widget or panel above them (a panel fades everything inside it), and a drawing depth.

#include "platform/core/Behaviour.h"

namespace platform {

class UiRect : public Behaviour {
 public:
  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha);
  // Own alpha times that of every widget and panel above it.
  float FinalAlpha() const;
  int Depth() const { return m_Depth; }
  void SetDepth(int depth) { m_Depth = depth; }
  // The widget or panel that this one's alpha is combined with; null at the top.
  virtual UiRect* ParentRect() const;

  void Fields(FieldVisitor& v) override;

 protected:
  float m_Alpha = 1.0f;
  int m_Depth = 0;
};

}  // namespace platform
