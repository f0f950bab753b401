/*
 * Draws one camera's view of the world entries, where the order of drawing alone decides what
 * covers what. Draw filters and sorts the entries into m_Placed, may send the leading run of
 * scenery boxes through a SceneryLayer, and hands the rest to DrawPlaced. That picks a mesh,
 * particles, a box or a sprite by the object's components, and each of these projects its points
 * to surface pixels through a SurfaceMapping of the camera. SceneryKeyOf and the layer's callback
 * read m_Placed by index, so its order must hold until Draw is done.
 */
#include "platform/backends/sdl/WorldPainter.h"

#include "platform/backends/sdl/WidgetPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/world/Animator.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Material.h"
#include "platform/world/Mesh.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

constexpr std::string_view CONST_TintColor = "_MainColor";
constexpr std::string_view CONST_OcclusionMap = "_OcclusionMap";
// In a perspective view, objects placed nearer than this are left out and box faces are cut here,
// which keeps the projected points in front of the eye.
constexpr float CONST_NearestDepth = 0.05f;
constexpr float CONST_LargestSprite = 8192.0f;  // surface pixels

// Climbs from the object through its parents, so the nearest box wins; null when there is none.
const BoxCollider* TouchAreaOf(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const BoxCollider* box = o->GetComponent<BoxCollider>()) return box;
  }
  return nullptr;
}

// The same climb as for the touch area: a renderer on a child follows the state of an animator
// above it.
const Animator* AnimatorOf(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const Animator* animator = o->GetComponent<Animator>()) return animator;
  }
  return nullptr;
}

// The box that scenery is drawn as: its own touch area, when it is a plain mesh renderer.
const BoxCollider* SceneryBox(const GameObject& object) {
  // Serves both as a lookup and as the test for scenery. Only a box on the object itself counts
  // here, so an object whose box sits on its parent is drawn as a sprite.
  const Renderer* renderer = object.GetComponent<Renderer>();
  if (renderer == nullptr || dynamic_cast<const SkinnedMeshRenderer*>(renderer) != nullptr) return nullptr;
  if (object.GetComponent<ParticleSystem>() != nullptr || object.GetComponent<MeshFilter>() != nullptr)
    return nullptr;
  return object.GetComponent<BoxCollider>();
}

bool IsGround(const GameObject& object) {
  const BoxCollider* box = SceneryBox(object);
  if (box == nullptr) return false;
  // Flat means lower than a tenth of the shorter horizontal side. A box of 10 by 0.5 by 20 is
  // ground, since 0.5 is less than 1; at a height of 2 it is not. The absolute values allow for
  // mirrored scales.
  const glm::vec3 size = box->Size() * object.GetTransform().LossyScale();
  return std::abs(size.y) < 0.1f * std::min(std::abs(size.x), std::abs(size.z));
}

MaterialPtr FirstMaterial(const GameObject& object) {
  // Null both without a renderer and for a renderer without a material, so callers test the
  // material alone.
  const Renderer* renderer = object.GetComponent<Renderer>();
  return renderer != nullptr ? renderer->SharedMaterial() : nullptr;
}

}  // namespace

Color WorldPainter::TintOf(const Material& material) {
  return material.HasColor(CONST_TintColor) ? material.GetColor(CONST_TintColor) : material.MainColor();
}

std::string WorldPainter::PictureOf(const GameObject& object, const Material& material) {
  std::string picture = material.MainTexture();
  if (picture.empty()) picture = material.GetTexture(CONST_OcclusionMap);
  if (picture.empty()) return picture;
  if (const Animator* animator = AnimatorOf(object);
      animator != nullptr && !animator->CurrentStateName().empty()) {
    // With picture "hero" and state "Run" this asks for "hero_Run" and keeps "hero" when Find does
    // not know it.
    std::string stateful = picture + "_" + animator->CurrentStateName();
    if (m_Images.Find(stateful) != nullptr) return stateful;
  }
  return picture;
}

void WorldPainter::Draw(const Camera& camera, bool isInterfaceCamera, const std::vector<WorldEntry>& entries,
                        SceneryLayer* layer) {
  // Clearing keeps the vector's memory for the next frame.
  m_Placed.clear();
  for (const WorldEntry& entry : entries) {
    // An interface camera shows just the entries tied to it. Other cameras show entries tied to
    // none, and of those only the layers they draw.
    const bool shown = isInterfaceCamera
                           ? entry.interfaceCamera == &camera
                           : entry.interfaceCamera == nullptr && camera.DrawsLayer(entry.object->Layer());
    if (!shown) continue;
    // One depth, taken at the object's position, stands for the whole object in the sort.
    // Orthographic cameras keep entries at any depth.
    const float depth = camera.WorldToViewportPoint(entry.object->GetTransform().Position()).z;
    if (!camera.Orthographic() && depth < CONST_NearestDepth) continue;
    m_Placed.push_back({entry.object, depth, IsGround(*entry.object)});
  }
  // Ground comes first, then everything from far to near. The sort is stable, so objects at equal
  // depth keep the order of the entries and do not swap between frames.
  std::stable_sort(m_Placed.begin(), m_Placed.end(), [](const Placed& a, const Placed& b) {
    if (a.ground != b.ground) return a.ground;
    return a.depth > b.depth;
  });
  // For a road, a building, a figure and a crate in this order, the first two go through the
  // layer. The crate is a box too, but it comes after the figure and must be drawn over it, so it
  // is drawn directly.
  std::size_t first = 0;
  if (layer != nullptr) {
    // The far scenery: the boxes drawn before the first thing that is not one.
    std::size_t scenery = 0;
    while (scenery < m_Placed.size() && SceneryBox(*m_Placed[scenery].object) != nullptr) ++scenery;
    if (scenery > 0) {
      // The key covers exactly the entries that the callback draws.
      layer->Show(SceneryKeyOf(camera, scenery), [&] {
        for (std::size_t i = 0; i < scenery; ++i) DrawPlaced(camera, m_Placed[i]);
      });
      first = scenery;
    }
  }
  for (std::size_t i = first; i < m_Placed.size(); ++i) DrawPlaced(camera, m_Placed[i]);
}

void WorldPainter::DrawPlaced(const Camera& camera, const Placed& placed) {
  GameObject& object = *placed.object;
  // The order of these tests matters. A mesh filter that holds a mesh comes first, and a particle
  // system that is not playing draws nothing instead of falling through to a sprite. A mesh filter
  // without a mesh falls through, and as SceneryBox refuses such objects, a renderer there is
  // drawn as a sprite.
  if (const MeshFilter* filter = object.GetComponent<MeshFilter>(); filter != nullptr && filter->GetMesh()) {
    DrawMesh(camera, object);
  } else if (const ParticleSystem* particles = object.GetComponent<ParticleSystem>()) {
    if (particles->IsPlaying()) DrawParticles(camera, object);
  } else if (const Renderer* renderer = object.GetComponent<Renderer>()) {
    if (const BoxCollider* box = SceneryBox(object)) {
      DrawBox(camera, object, *renderer, *box);
    } else {
      DrawSprite(camera, object, *renderer);
    }
  }
}

std::uint64_t WorldPainter::SceneryKeyOf(const Camera& camera, std::size_t count) {
  SceneryKey key;
  // Whatever changes the look of the kept picture has to go into this key. If DrawBox comes to
  // depend on something new, it must be added here, or the layer cannot tell that its picture is
  // out of date.
  key.AddValue(&camera);
  key.AddValue(camera.GetTransform().LocalToWorld());
  key.AddValue(camera.Orthographic());
  // Only the value that applies to this kind of projection.
  key.AddValue(camera.Orthographic() ? camera.OrthographicSize() : camera.FieldOfView());
  key.AddValue(camera.Rect());
  key.AddValue(camera.Aspect());
  key.AddValue(Screen::Width());
  key.AddValue(Screen::Height());
  for (std::size_t i = 0; i < count; ++i) {
    const GameObject& object = *m_Placed[i].object;
    key.AddValue(&object);
    key.AddValue(object.GetTransform().LocalToWorld());
    // Not null: Draw counted only entries for which SceneryBox gave a box.
    const BoxCollider& box = *SceneryBox(object);
    key.AddValue(box.Center());
    key.AddValue(box.Size());
    const MaterialPtr material = FirstMaterial(object);
    key.AddValue(material.get());
    // DrawBox draws nothing without a material, so the null pointer already added says enough.
    if (material == nullptr) continue;
    key.AddValue(TintOf(*material));
    const std::string picture = PictureOf(object, *material);
    key.AddText(picture);
    // The image's address is added besides its name, so the key also changes when a missing
    // picture turns up.
    key.AddValue(picture.empty() ? nullptr : m_Images.Get(picture));
  }
  return key.Value();
}

void WorldPainter::DrawSprite(const Camera& camera, GameObject& object, const Renderer& renderer) {
  const MaterialPtr material = renderer.SharedMaterial();
  if (material == nullptr) return;
  const Transform& transform = object.GetTransform();
  // Without a touch area the sprite stands on the object's position and is half as wide as it is
  // tall: at a vertical scale of 1.5 it is 3 units high and 1.5 wide.
  glm::vec3 foot = transform.Position();
  float height = CONST_DefaultHeight * transform.LossyScale().y;
  float aspect = 0.5f;
  if (const BoxCollider* box = TouchAreaOf(object)) {
    const Transform& boxTransform = box->GetTransform();
    const glm::vec3 scale = boxTransform.LossyScale();
    height = box->Size().y * scale.y;
    if (height > 0.0f) aspect = box->Size().x * scale.x / height;
    // The middle of the box's underside. Half the height is taken off straight down in world
    // space, as the sprite stands upright however the box is turned.
    foot = boxTransform.TransformPoint(box->Center()) - glm::vec3(0.0f, height * 0.5f, 0.0f);
  }
  const std::string picture = PictureOf(object, *material);
  const Image* image = picture.empty() ? nullptr : m_Images.Get(picture);
  // The picture's own proportions replace those of the box, while the height stays: 256 by 512
  // gives 0.5.
  if (image != nullptr && image->height > 0)
    aspect = static_cast<float>(image->width) / static_cast<float>(image->height);

  const SurfaceMapping mapping(&camera);
  const glm::vec2 bottom = mapping.ToSurface(foot);
  const glm::vec2 top = mapping.ToSurface(foot + glm::vec3(0.0f, height, 0.0f));
  // Only the length between the two points is used. The sprite then rises straight up from the
  // foot, even if the camera is tilted sideways.
  const float pixels = glm::length(top - bottom);
  // Too small to see, or so close it would cover many screens (the camera inside it).
  if (pixels < 1.0f || pixels > CONST_LargestSprite) return;
  const glm::vec2 half{pixels * aspect * 0.5f, 0.0f};
  // Surface points: y grows downwards, so the top has the smaller y.
  const glm::vec2 min{bottom.x - half.x, bottom.y - pixels};
  const glm::vec2 max{bottom.x + half.x, bottom.y};
  const Color tint = TintOf(*material);
  // Made without a transform, since the points are already surface pixels.
  Geometry geometry;
  if (image != nullptr) {
    geometry.SetColor(ToSdlColor(tint, tint.a));
    // Surface coordinates run downwards: the quad's "min" row is its top.
    geometry.AddQuad(min, max, {0, 1}, {1, 0});
    geometry.Draw(m_Renderer, image->texture);
    return;
  }
  // A figure: a body and a head, in the material colour (black on arrival, grey when lit).
  const Color shown = StandInColor(picture, tint);
  geometry.SetColor(ToSdlColor(shown, tint.a));
  // The head is a circle at the top, and the body begins a little before the head ends so that
  // they join. In a figure 100 wide and 200 high the head is 70 across and the body starts 63
  // below the top.
  const float headSize = (max.x - min.x) * 0.7f;
  const glm::vec2 headMin{bottom.x - headSize * 0.5f, min.y};
  geometry.AddEllipse(headMin, headMin + glm::vec2(headSize));
  geometry.AddEllipse({min.x, min.y + headSize * 0.9f}, max);
  geometry.Draw(m_Renderer, nullptr);
}

void WorldPainter::DrawBox(const Camera& camera, GameObject& object, const Renderer& renderer,
                           const BoxCollider& box) {
  const MaterialPtr material = renderer.SharedMaterial();
  if (material == nullptr) return;
  const std::string picture = PictureOf(object, *material);
  const Image* image = picture.empty() ? nullptr : m_Images.Get(picture);
  const Color tint = image != nullptr ? TintOf(*material) : StandInColor(picture, TintOf(*material));
  const Transform& transform = object.GetTransform();
  const SurfaceMapping mapping(&camera);
  const glm::vec3 half = box.Size() * 0.5f;
  const glm::vec3 eye = camera.GetTransform().Position();
  const glm::vec3 forward = camera.GetTransform().Forward();
  // One side of the box. The axes are indices into a glm::vec3: 0 is x, 1 is y, 2 is z.
  struct Face {
    int normal;  // axis the face looks along
    float sign;
    int across;      // axis of the picture's u
    int down;        // axis of the picture's v
    float downSign;  // which way along it v grows: world down on the sides, +z on top and bottom
    float light;
  };
  // Top, bottom, then the sides facing -z, +z, -x and +x. The first row reads: looks along +y, u
  // along x, v along +z, full light. The visible faces of a box do not overlap, so their order
  // does not matter.
  static constexpr Face CONST_Faces[] = {{1, 1.0f, 0, 2, 1.0f, 1.0f},    {1, -1.0f, 0, 2, 1.0f, 0.5f},
                                         {2, -1.0f, 0, 1, -1.0f, 0.85f}, {2, 1.0f, 0, 1, -1.0f, 0.85f},
                                         {0, -1.0f, 2, 1, -1.0f, 0.7f},  {0, 1.0f, 2, 1, -1.0f, 0.7f}};
  // (A street camera looks along -z from the +z side, so the top's near edge is its bottom.)
  Geometry geometry;
  for (const Face& face : CONST_Faces) {
    glm::vec3 normal(0.0f);
    normal[face.normal] = face.sign;
    const glm::vec3 centre = box.Center() + normal * half[face.normal];
    const glm::vec3 worldNormal = transform.TransformDirection(normal);
    // Orthographic view lines are all parallel to the camera's forward; in perspective the line
    // runs from the eye to the face. From an eye 5 units above the top face, the dot product with
    // its upward normal is -5, so that face is drawn.
    const glm::vec3 towards = camera.Orthographic() ? forward : transform.TransformPoint(centre) - eye;
    if (glm::dot(worldNormal, towards) >= 0.0f) continue;  // turned away
    glm::vec3 world[4];
    glm::vec2 uvs[4];
    float depth[4];
    bool behind = false;
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The corners go round the face, so neighbours in the array share an edge, which the cut below
    // needs. Signs of -1 and 1 become 0 and 1 in the picture.
    for (int k = 0; k < 4; ++k) {
      glm::vec3 local = centre;
      local[face.across] += signs[k][0] * half[face.across];
      local[face.down] += face.downSign * signs[k][1] * half[face.down];
      world[k] = transform.TransformPoint(local);
      // A fixed depth of 1 means that orthographic faces are not cut.
      depth[k] = camera.Orthographic() ? 1.0f : camera.WorldToViewportPoint(world[k]).z;
      behind = behind || depth[k] < CONST_NearestDepth;
      uvs[k] = {(signs[k][0] + 1.0f) * 0.5f, (signs[k][1] + 1.0f) * 0.5f};
    }
    const SDL_Color shade =
        ToSdlColor({tint.r * face.light, tint.g * face.light, tint.b * face.light, 1.0f}, tint.a);
    // What lies behind the camera (ground running under it) is cut off; depth is linear
    // along an edge, so the cut point is found by interpolation.
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> cutUvs;
    // Corners in front are kept, and each edge that crosses the limit adds a point. With one
    // corner behind, the face gets five points; with all four behind, none.
    for (int k = 0; k < 4; ++k) {
      const int next = (k + 1) % 4;
      if (depth[k] >= CONST_NearestDepth) {
        points.push_back(mapping.ToSurface(world[k]));
        cutUvs.push_back(uvs[k]);
      }
      if (behind && (depth[k] >= CONST_NearestDepth) != (depth[next] >= CONST_NearestDepth)) {
        // The two depths lie on different sides of the limit, so the divisor is not zero. From
        // 1.05 to -0.95 the share is -1 / -2, so the cut is halfway along, for the place and the
        // picture alike.
        const float t = (CONST_NearestDepth - depth[k]) / (depth[next] - depth[k]);
        points.push_back(mapping.ToSurface(world[k] + (world[next] - world[k]) * t));
        cutUvs.push_back(uvs[k] + (uvs[next] - uvs[k]) * t);
      }
    }
    if (image != nullptr) {
      const Image* tinted = m_Images.Tinted(picture, shade);
      // The shade is already in the tinted picture, so it is drawn with plain white. When this
      // returns false, the face joins the geometry below with the shade as its colour.
      if (DrawBandedQuad(m_Renderer, tinted->texture, points, cutUvs, {255, 255, 255, 255})) continue;
    }
    geometry.SetColor(shade);
    geometry.AddPolygon(points, cutUvs);
  }
  // Holds the faces not drawn in the loop; without a picture, that is every visible one.
  geometry.Draw(m_Renderer, image != nullptr ? image->texture : nullptr);
}

void WorldPainter::DrawParticles(const Camera& camera, GameObject& object) {
  const ParticleSystem& particles = *object.GetComponent<ParticleSystem>();
  const MaterialPtr material = FirstMaterial(object);
  const std::string picture = material != nullptr ? PictureOf(object, *material) : std::string();
  const Image* image = picture.empty() ? nullptr : m_Images.Get(picture);
  const Color tint = material != nullptr ? TintOf(*material) : Color{1.0f, 0.8f, 0.3f, 1.0f};

  const Transform& transform = object.GetTransform();
  const SurfaceMapping mapping(&camera);
  const glm::vec3 centre = transform.Position();
  const glm::vec2 at = mapping.ToSurface(centre);
  // The unit for all particle sizes and paths: half a world unit, times the vertical scale, as
  // seen on the surface.
  const float size =
      glm::length(mapping.ToSurface(centre + glm::vec3(0.0f, 0.5f * transform.LossyScale().y, 0.0f)) - at);
  if (size < 1.0f || size > CONST_LargestSprite) return;
  // A lower limit, so that a duration of zero does not divide by zero.
  const float duration = std::max(particles.Duration(), 0.1f);
  Geometry geometry;
  for (int i = 0; i < CONST_ParticleCount; ++i) {
    // The share sets both a particle's direction and its lead in time. At 0.9 of the duration,
    // particle 2 has share 0.25, so its phase wraps to 0.15 and its angle is 90 degrees, which
    // takes it straight up.
    const float share = static_cast<float>(i) / CONST_ParticleCount;
    float phase = std::fmod(particles.Time() / duration + share, 1.0f);
    if (phase < 0.0f) phase += 1.0f;
    const float angle = glm::two_pi<float>() * share;
    // Surface y grows downwards, so the minus makes the particle rise.
    const glm::vec2 offset{std::cos(angle) * size * 1.5f * phase, -size * 2.0f * phase};
    // Shrinks from half of size to a quarter over its life while the alpha falls to zero, so the
    // jump back to the start is not seen as a particle vanishing.
    const float half = size * (0.25f + 0.25f * (1.0f - phase));
    const glm::vec2 p = at + offset;
    geometry.SetColor(ToSdlColor(tint, tint.a * (1.0f - phase)));
    if (image != nullptr) {
      geometry.AddQuad(p - glm::vec2(half), p + glm::vec2(half), {0, 1}, {1, 0});
    } else {
      geometry.AddEllipse(p - glm::vec2(half), p + glm::vec2(half), 10);
    }
  }
  geometry.Draw(m_Renderer, image != nullptr ? image->texture : nullptr);
}

void WorldPainter::DrawMesh(const Camera& camera, GameObject& object) {
  // DrawPlaced has checked that both the filter and its mesh are there.
  const Mesh& mesh = *object.GetComponent<MeshFilter>()->GetMesh();
  const MaterialPtr material = FirstMaterial(object);
  const Color tint = material != nullptr ? TintOf(*material) : Color::White();
  const auto& vertices = mesh.Vertices();
  const auto& colors = mesh.Colors();
  const auto& triangles = mesh.Triangles();
  const Transform& transform = object.GetTransform();
  const SurfaceMapping mapping(&camera);
  std::vector<glm::vec2> placed;
  placed.reserve(vertices.size());
  // Each vertex is projected once, however many triangles share it.
  for (const glm::vec3& v : vertices) placed.push_back(mapping.ToSurface(transform.TransformPoint(v)));
  Geometry geometry;
  // One or two indices left over at the end are ignored.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    glm::vec2 points[3];
    SDL_Color shades[3];
    for (int k = 0; k < 3; ++k) {
      const auto index = static_cast<std::size_t>(triangles[t + k]);
      // Nothing is drawn until the loop is done, so one index out of range leaves out the whole
      // mesh.
      if (index >= placed.size()) return;
      points[k] = placed[index];
      // Vertices without a colour count as white and show the material's tint alone.
      const Color c = index < colors.size() ? colors[index] : Color::White();
      shades[k] = ToSdlColor({c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f}, c.a * tint.a);
    }
    geometry.AddTriangle(points, shades);
  }
  geometry.Draw(m_Renderer, nullptr);
}

}  // namespace platform
