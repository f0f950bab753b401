/*
 * Turns vectors, rotations and colours into JSON and back, and runs handler bindings. The vector,
 * rotation and colour codecs share two array helpers, one writing a fixed count of floats and one
 * reading it back, so the shape checks sit in one place. A decoder that returns false has left the
 * caller's value as it was.
 */
#include "platform/core/Fields.h"

#include "platform/core/GameObject.h"
#include "platform/core/Maths.h"
#include "platform/services/Log.h"

#include <array>
#include <optional>

namespace platform {

namespace {

template <std::size_t N>
Json EncodeFloats(const std::array<float, N>& values) {
  Json array = Json::array();
  for (const float value : values) array.push_back(FloatForJson(value));
  return array;
}

// The length must be exactly N, which lets callers tell two shapes apart by trying one after the
// other. Values are gathered in a local array, so a non-number in the middle yields nothing
// instead of half a result.
template <std::size_t N>
std::optional<std::array<float, N>> DecodeFloats(const Json& json) {
  if (!json.is_array() || json.size() != N) return std::nullopt;
  std::array<float, N> read{};
  for (std::size_t i = 0; i < N; ++i) {
    if (!json[i].is_number()) return std::nullopt;
    read[i] = json[i].get<float>();
  }
  return read;
}

}  // namespace

Json FieldCodec<glm::vec2>::Encode(const glm::vec2& v) { return EncodeFloats<2>({v.x, v.y}); }
bool FieldCodec<glm::vec2>::Decode(const Json& json, glm::vec2& v) {
  const auto read = DecodeFloats<2>(json);
  if (read) v = {(*read)[0], (*read)[1]};
  return read.has_value();
}
Json FieldCodec<glm::vec3>::Encode(const glm::vec3& v) { return EncodeFloats<3>({v.x, v.y, v.z}); }
bool FieldCodec<glm::vec3>::Decode(const Json& json, glm::vec3& v) {
  const auto read = DecodeFloats<3>(json);
  if (read) v = {(*read)[0], (*read)[1], (*read)[2]};
  return read.has_value();
}
Json FieldCodec<glm::vec4>::Encode(const glm::vec4& v) { return EncodeFloats<4>({v.x, v.y, v.z, v.w}); }
bool FieldCodec<glm::vec4>::Decode(const Json& json, glm::vec4& v) {
  const auto read = DecodeFloats<4>(json);
  if (read) v = {(*read)[0], (*read)[1], (*read)[2], (*read)[3]};
  return read.has_value();
}

Json FieldCodec<glm::quat>::Encode(const glm::quat& q) {
  return FieldCodec<glm::vec3>::Encode(EulerFromQuat(q));
}

bool FieldCodec<glm::quat>::Decode(const Json& json, glm::quat& q) {
  glm::vec3 euler;
  // Three numbers are taken as Euler angles. [0, 0, 0, 1] fails this length test and goes on to
  // the quaternion form.
  if (FieldCodec<glm::vec3>::Decode(json, euler)) {
    q = QuatFromEuler(euler);
    return true;
  }
  const auto xyzw = DecodeFloats<4>(json);
  if (!xyzw) return false;
  // The glm::quat constructor takes w first, while the file has it last: [0, 0, 0, 1] becomes
  // quat(1, 0, 0, 0), no rotation.
  q = glm::normalize(glm::quat((*xyzw)[3], (*xyzw)[0], (*xyzw)[1], (*xyzw)[2]));
  return true;
}

Json FieldCodec<Color>::Encode(const Color& c) {
  // Hex is used just where it loses nothing; other colours keep their floats.
  if (c.IsExactIn8Bit()) return Json(c.ToHex());
  return EncodeFloats<4>({c.r, c.g, c.b, c.a});
}

bool FieldCodec<Color>::Decode(const Json& json, Color& c) {
  if (json.is_string()) {
    const auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed) return false;
    c = *parsed;
    return true;
  }
  if (const auto rgb = DecodeFloats<3>(json)) {
    c = Color{(*rgb)[0], (*rgb)[1], (*rgb)[2], 1.0f};
    return true;
  }
  const auto rgba = DecodeFloats<4>(json);
  if (rgba) c = Color{(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
  return rgba.has_value();
}

void InvokeBindings(const std::vector<Binding>& bindings) {
  // Copied: a called method may change the list it came from.
  const std::vector<Binding> calls = bindings;
  for (const Binding& binding : calls) {
    GameObject* target = binding.target.Get();
    if (target == nullptr) {
      Log::Warning("InvokeBindings() target is missing for " + binding.method);
      continue;
    }
    // Zero means that no component listed the method.
    if (target->SendMessage(binding.method, binding.argument) == 0) {
      Log::Warning("InvokeBindings() no method " + binding.method + " on " + target->Path());
    }
  }
}

}  // namespace platform
