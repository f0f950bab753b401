#pragma once
// Reads JSON text straight into a record (a type listing its members with Members) as
// platform::JsonSaxParse reports it, without building a document tree: a large player
// record loads several times as fast this way. It follows platform::FromJson member for
// member: absent members keep their values, unknown members are skipped, a member of the
// wrong type keeps its value and its name is reported (an array with one element of the
// wrong type is left whole), and null empties a string or an array. A number out of the
// range of its member (a whole number or a real too large for an integer, a real too large
// for a float) is reported instead of being converted; unlike FromJson, this holds for
// floats too.

#include "platform/services/Json.h"
#include "platform/services/JsonSax.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zantho {

namespace record_json_detail {

class Frame;

// One JSON value as the parser reports it, before it meets its destination.
struct Scalar {
  enum class Kind { Null, Bool, Integer, Unsigned, Real, String } kind;
  bool b = false;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0.0;
  std::string* s = nullptr;
};

// What a destination does with each kind of value; one table per destination type.
struct TargetOps {
  bool (*assign)(void* destination, const Scalar& value);                      // false: wrong type
  std::unique_ptr<Frame> (*beginObject)(void* destination, const char* name);  // null: wrong type
  std::unique_ptr<Frame> (*beginArray)(void* destination, const char* name);   // null: wrong type
  bool whole;  // an integer: a real number is cut to its whole part
};

// Where the next value goes; a null `ops` skips the value (an unknown member).
struct Target {
  void* destination = nullptr;
  const TargetOps* ops = nullptr;
  const char* name = "";
};

// An open object or array.
class Frame {
 public:
  virtual ~Frame() = default;
  // The destination of the next value (for an object, the member of the last key).
  virtual Target Next() = 0;
  virtual void Key(const std::string& /*key*/) {}
  // The value sent to Next() had the wrong type.
  virtual void Mismatch(std::vector<std::string>& problems, const char* name) { problems.emplace_back(name); }
  // Closes the frame; false when the whole value is to count as of the wrong type.
  virtual bool End() { return true; }
};

template <class T>
const TargetOps& OpsFor();

template <class T>
Target TargetFor(T& destination, const char* name) {
  return {&destination, &OpsFor<T>(), name};
}

template <class T>
class RecordFrame : public Frame {
 public:
  explicit RecordFrame(T& record) : m_Record(record) {}
  void Key(const std::string& key) override {
    m_Next = Target{};
    m_Record.Members([&](const char* name, auto& member) {
      if (m_Next.ops == nullptr && std::string_view(key) == name) m_Next = TargetFor(member, name);
    });
  }
  Target Next() override { return m_Next; }

 private:
  T& m_Record;
  Target m_Next;
};

template <class T>
class ArrayFrame : public Frame {
 public:
  explicit ArrayFrame(std::vector<T>& destination) : m_Destination(destination) {}
  Target Next() override {
    m_Items.emplace_back();
    return TargetFor(m_Items.back(), "");
  }
  // An element of the wrong type spoils the whole array, which reports under its own name.
  void Mismatch(std::vector<std::string>&, const char*) override { m_Failed = true; }
  bool End() override {
    if (m_Failed) return false;
    m_Destination = std::move(m_Items);
    return true;
  }

 private:
  std::vector<T>& m_Destination;
  std::vector<T> m_Items;
  bool m_Failed = false;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Whether a real number may be stored in T; a float takes any value that rounds to a
// finite float (and infinities and NaN as they are), an integer the reals whose whole part fits.
template <class T>
bool RealFits(double d) {
  if constexpr (std::is_floating_point_v<T>) {
    // Halfway between the largest float and the next power of two: below it a value rounds
    // to a finite float. The shortest digits written for the largest float lie above it.
    using Limits = std::numeric_limits<T>;
    const double limit =
        std::ldexp(1.0, Limits::max_exponent) - std::ldexp(1.0, Limits::max_exponent - Limits::digits - 1);
    return !std::isfinite(d) || std::fabs(d) < limit;
  } else {
    // [lowest, 2^digits) holds exactly the doubles whose whole part fits T.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double whole = std::trunc(d);
    return whole >= (std::is_signed_v<T> ? -limit : 0.0) && whole < limit;
  }
}

// Whether a whole number may be stored in T without wrapping.
template <class T, class Whole>
bool WholeFits(Whole w) {
  if constexpr (std::is_floating_point_v<T>) {
    return true;
  } else {
    return std::in_range<T>(w);
  }
}

template <class T>
bool AssignNumber(T& out, const Scalar& value) {
  switch (value.kind) {
    case Scalar::Kind::Integer:
      if (!WholeFits<T>(value.i)) return false;
      out = static_cast<T>(value.i);
      return true;
    case Scalar::Kind::Unsigned:
      if (!WholeFits<T>(value.u)) return false;
      out = static_cast<T>(value.u);
      return true;
    case Scalar::Kind::Real:
      if (!RealFits<T>(value.d)) return false;
      out = static_cast<T>(std::is_integral_v<T> ? std::trunc(value.d) : value.d);
      return true;
    default:
      return false;
  }
}

template <class T>
bool AssignScalar(void* destination, const Scalar& value) {
  T& out = *static_cast<T*>(destination);
  using Kind = Scalar::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    if (value.kind != Kind::Bool) return false;
    out = value.b;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return AssignNumber(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.kind == Kind::Null) {
      out.clear();
    } else if (value.kind == Kind::String) {
      out = std::move(*value.s);
    } else {
      return false;
    }
  } else if constexpr (IsVector<T>::value) {
    if (value.kind != Kind::Null) return false;
    out.clear();
  } else {
    return false;  // a record takes only an object
  }
  return true;
}

template <class T>
std::unique_ptr<Frame> BeginObject(void* destination, const char*) {
  if constexpr (platform::JsonRecord<T>) {
    return std::make_unique<RecordFrame<T>>(*static_cast<T*>(destination));
  } else {
    return nullptr;
  }
}

template <class T>
std::unique_ptr<Frame> BeginArray(void* destination, const char*) {
  if constexpr (IsVector<T>::value) {
    return std::make_unique<ArrayFrame<typename T::value_type>>(*static_cast<T*>(destination));
  } else {
    return nullptr;
  }
}

template <class T>
const TargetOps& OpsFor() {
  static constexpr TargetOps ops{&AssignScalar<T>, &BeginObject<T>, &BeginArray<T>,
                                 std::is_integral_v<T> && !std::is_same_v<T, bool>};
  return ops;
}

// Feeds parser events to the frames; owns the open frames and the skipping of values.
class Reader {
 public:
  Reader(Target root, std::vector<std::string>* problems, std::vector<std::string>* cut)
      : m_Root(root), m_Problems(problems), m_Cut(cut) {}

  void Null() { Value({Scalar::Kind::Null}); }
  void Bool(bool b) { Value({Scalar::Kind::Bool, b}); }
  void Integer(int64_t i) { Value({Scalar::Kind::Integer, false, i}); }
  void Unsigned(uint64_t u) { Value({Scalar::Kind::Unsigned, false, 0, u}); }
  void Real(double d) { Value({Scalar::Kind::Real, false, 0, 0, d}); }
  void String(std::string& s) { Value({Scalar::Kind::String, false, 0, 0, 0.0, &s}); }
  void StartObject() { Open(true); }
  void StartArray() { Open(false); }
  void Key(std::string& key) {
    if (m_SkipDepth == 0) m_Frames.back()->Key(key);
  }
  void EndObject() { Close(); }
  void EndArray() { Close(); }
  void Error(size_t, const std::string& message) { m_Error = message; }

  // The document was not an object (or array) where the root wanted one.
  bool RootMismatch() const { return m_RootMismatch; }
  const std::string& Error() const { return m_Error; }

 private:
  Target CurrentTarget() { return m_Frames.empty() ? m_Root : m_Frames.back()->Next(); }

  void Report(const Target& target) {
    if (m_Frames.empty()) {
      m_RootMismatch = true;
    } else if (m_Problems != nullptr) {
      m_Frames.back()->Mismatch(*m_Problems, target.name);
    } else {
      std::vector<std::string> ignored;
      m_Frames.back()->Mismatch(ignored, target.name);
    }
  }

  void Value(const Scalar& value) {
    if (m_SkipDepth > 0) return;
    const Target target = CurrentTarget();
    if (target.ops == nullptr) return;
    if (!target.ops->assign(target.destination, value)) {
      Report(target);
    } else if (target.ops->whole && value.kind == Scalar::Kind::Real && value.d != std::trunc(value.d) &&
               m_Cut != nullptr) {
      m_Cut->emplace_back(target.name);
    }
  }

  void Open(bool object) {
    if (m_SkipDepth > 0) {
      ++m_SkipDepth;
      return;
    }
    const Target target = CurrentTarget();
    if (target.ops == nullptr) {
      m_SkipDepth = 1;
      return;
    }
    std::unique_ptr<Frame> frame = object ? target.ops->beginObject(target.destination, target.name)
                                          : target.ops->beginArray(target.destination, target.name);
    if (!frame) {
      Report(target);
      m_SkipDepth = 1;
      return;
    }
    m_Frames.push_back(std::move(frame));
    m_Targets.push_back(target);
  }

  void Close() {
    if (m_SkipDepth > 0) {
      --m_SkipDepth;
      return;
    }
    const bool whole = m_Frames.back()->End();
    const Target target = m_Targets.back();
    m_Frames.pop_back();
    m_Targets.pop_back();
    if (!whole) Report(target);
  }

  Target m_Root;
  std::vector<std::string>* m_Problems;
  std::vector<std::string>* m_Cut;
  std::vector<std::unique_ptr<Frame>> m_Frames;
  std::vector<Target> m_Targets;  // the target each open frame fills, for its report
  int m_SkipDepth = 0;
  bool m_RootMismatch = false;
  std::string m_Error;
};

}  // namespace record_json_detail

enum class RecordReadResult { Read, NotJson, NotAnObject };

// Reads `text` into `record`. On NotJson `error` holds the parser's message; the record
// may then be partly filled and should be dropped. `cut` names the integer members given a
// real number with a fractional part (they hold its whole part).
template <platform::JsonRecord T>
RecordReadResult ReadRecordJson(std::string_view text, T& record, std::vector<std::string>* problems,
                                std::string* error = nullptr, std::vector<std::string>* cut = nullptr) {
  record_json_detail::Reader reader(record_json_detail::TargetFor(record, ""), problems, cut);
  const bool parsed = platform::JsonSaxParse(text, reader);
  if (!parsed) {
    if (error != nullptr) *error = reader.Error();
    return RecordReadResult::NotJson;
  }
  return reader.RootMismatch() ? RecordReadResult::NotAnObject : RecordReadResult::Read;
}

}  // namespace zantho
