#pragma once
// A tween moves one value of its object from `From` to `To` over `Duration` seconds
// after `Delay`, along a curve, once, in a loop or back and forth. It runs while it is
// enabled: PlayForward/PlayReverse enable it, and a finished Once tween disables itself
// and calls its finished handlers. Being a component it ends with its object.
//
// Stepping is cheap and allocates nothing: one factor, one sample per frame.

#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"
#include "platform/widgets/Easing.h"
#include "platform/widgets/NamedEnum.h"

#include <vector>

namespace platform {

template <>
struct FieldCodec<TweenCurve> : NamedEnumCodec<TweenCurve, CONST_TweenCurveNames> {};
template <>
struct FieldCodec<TweenStyle> : NamedEnumCodec<TweenStyle, CONST_TweenStyleNames> {};

class Tween : public Behaviour {
 public:
  // Plays towards To (forward) or towards From (reverse) from where it stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction (From when forward), sampled at once;
  // the delay applies again.
  void ResetToBeginning();
  // Turns the direction round and plays.
  void Toggle() { Play(m_Direction < 0); }
  // Advances by `dt` seconds (the frame loop calls this through Update).
  void Step(float dt);
  // Shows the tween at `factor` (0 is From, 1 is To) without changing its state.
  void Sample(float factor);

  // Enabled: playing, or paused with its object inactive.
  bool IsRunning() const { return Enabled(); }
  bool IsForward() const { return m_Direction > 0; }
  float Factor() const { return m_Factor; }
  float Duration() const { return m_Duration; }
  void SetDuration(float seconds) { m_Duration = seconds; }
  float Delay() const { return m_Delay; }
  void SetDelay(float seconds) { m_Delay = seconds; }
  TweenStyle Style() const { return m_Style; }
  void SetStyle(TweenStyle style) { m_Style = style; }
  TweenCurve Curve() const { return m_Curve; }
  void SetCurve(TweenCurve curve) { m_Curve = curve; }

  HandlerList<>& Finished() { return m_Finished; }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodList& m) override;

 protected:
  void Start() override;
  void Update() override;
  // Applies the curved factor to the tweened value.
  virtual void Apply(float factor) = 0;

 private:
  void Finish();

  float m_Duration = 1.0f;
  float m_Delay = 0.0f;
  TweenStyle m_Style = TweenStyle::Once;
  TweenCurve m_Curve = TweenCurve::Linear;
  bool m_IgnoreTimeScale = true;
  std::vector<Binding> m_OnFinished;

  float m_Factor = 0.0f;
  float m_Direction = 1.0f;
  float m_DelayLeft = 0.0f;
  bool m_DelayArmed = true;  // the delay is still to be waited (at the first step)
  HandlerList<> m_Finished;
};

}  // namespace platform
