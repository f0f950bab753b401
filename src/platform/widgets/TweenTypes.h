#pragma once
// The tweens of the toolkit: alpha (of the widget or panel on the object), local
// position, local scale, local rotation (Euler degrees) and widget colour.

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/widgets/Tween.h"

#include <glm/vec3.hpp>

namespace platform {

class UiRect;
class Widget;

// From and To of one value type, read from the scene file as "m_From" and "m_To".
template <class T>
class ValueTween : public Tween {
 public:
  const T& From() const { return m_From; }
  void SetFrom(const T& from) { m_From = from; }
  const T& To() const { return m_To; }
  void SetTo(const T& to) { m_To = to; }

  void Fields(FieldVisitor& v) override {
    Tween::Fields(v);
    v("m_From", m_From);
    v("m_To", m_To);
  }

 protected:
  T m_From{};
  T m_To{};
};

class TweenAlpha : public ValueTween<float> {
 public:
  TweenAlpha() { m_To = 1.0f; }
  // The widget or panel whose alpha moves: the first on this object.
  UiRect* Target();

 protected:
  void Apply(float factor) override;

 private:
  Weak<UiRect> m_Target;
};

class TweenPosition : public ValueTween<glm::vec3> {
 public:
  void Fields(FieldVisitor& v) override;

 protected:
  void Apply(float factor) override;

 private:
  bool m_Worldspace = false;
};

class TweenScale : public ValueTween<glm::vec3> {
 public:
  TweenScale() { m_From = m_To = glm::vec3(1.0f); }

 protected:
  void Apply(float factor) override;
};

class TweenRotation : public ValueTween<glm::vec3> {
 protected:
  void Apply(float factor) override;
};

class TweenColor : public ValueTween<Color> {
 public:
  TweenColor() { m_From = m_To = Color::White(); }
  Widget* Target();

 protected:
  void Apply(float factor) override;

 private:
  Weak<Widget> m_Target;
};

}  // namespace platform
