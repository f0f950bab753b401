#include "platform/core/Fields.h"

#include "platform/core/GameObject.h"
#include "platform/core/Maths.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

template <int N>
Json EncodeFloats(const float* values) {
  Json array = Json::array();
  for (int i = 0; i < N; ++i) array.push_back(FloatForJson(values[i]));
  return array;
}

template <int N>
bool DecodeFloats(const Json& json, float* out) {
  if (!json.is_array() || json.size() != N) return false;
  float read[N];
  for (int i = 0; i < N; ++i) {
    if (!json[i].is_number()) return false;
    read[i] = json[i].get<float>();
  }
  for (int i = 0; i < N; ++i) out[i] = read[i];
  return true;
}

}  // namespace

Json FieldCodec<glm::vec2>::Encode(const glm::vec2& v) { return EncodeFloats<2>(&v.x); }
bool FieldCodec<glm::vec2>::Decode(const Json& json, glm::vec2& v) { return DecodeFloats<2>(json, &v.x); }
Json FieldCodec<glm::vec3>::Encode(const glm::vec3& v) { return EncodeFloats<3>(&v.x); }
bool FieldCodec<glm::vec3>::Decode(const Json& json, glm::vec3& v) { return DecodeFloats<3>(json, &v.x); }
Json FieldCodec<glm::vec4>::Encode(const glm::vec4& v) { return EncodeFloats<4>(&v.x); }
bool FieldCodec<glm::vec4>::Decode(const Json& json, glm::vec4& v) { return DecodeFloats<4>(json, &v.x); }

Json FieldCodec<glm::quat>::Encode(const glm::quat& q) {
  const glm::vec3 euler = EulerFromQuat(q);
  return EncodeFloats<3>(&euler.x);
}

bool FieldCodec<glm::quat>::Decode(const Json& json, glm::quat& q) {
  glm::vec3 euler;
  if (DecodeFloats<3>(json, &euler.x)) {
    q = QuatFromEuler(euler);
    return true;
  }
  float xyzw[4];
  if (!DecodeFloats<4>(json, xyzw)) return false;
  q = glm::normalize(glm::quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]));
  return true;
}

Json FieldCodec<Color>::Encode(const Color& c) {
  if (c.IsExactIn8Bit()) return Json(c.ToHex());
  return EncodeFloats<4>(&c.r);
}

bool FieldCodec<Color>::Decode(const Json& json, Color& c) {
  if (json.is_string()) {
    const auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed) return false;
    c = *parsed;
    return true;
  }
  if (json.is_array() && json.size() == 3) {
    float rgb[3];
    if (!DecodeFloats<3>(json, rgb)) return false;
    c = Color{rgb[0], rgb[1], rgb[2], 1.0f};
    return true;
  }
  return DecodeFloats<4>(json, &c.r);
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
    if (target->SendMessage(binding.method, binding.argument) == 0) {
      Log::Warning("InvokeBindings() no method " + binding.method + " on " + target->Path());
    }
  }
}

}  // namespace platform
