#pragma once
// Draws what a camera sees of the street, back to front: renderers as upright sprites of
// their material's main texture (the animator's state picture "<texture>_<State>" when
// there is one) in the material colour, particle effects as a few drifting, fading
// sprites, and built meshes (the radar chart) as filled polygons.
//
// A sprite stands on its object and is as tall as the nearest box touch area (on the
// object or above it), else two world units times the object's scale. Scenery (a plain
// mesh renderer with a box touch area of its own: the road, buildings, the crate) is
// drawn as that box, its faces turned to the camera shaded and textured; flat boxes
// are ground and go beneath everything else. The scenery drawn before anything else of
// a frame (the ground and what stands behind every moving thing) may go through a
// SceneryLayer, which keeps it as a picture while it stays the same.

#include "platform/backends/pointer/SceneSnapshot.h"
#include "platform/backends/sdl/Geometry.h"
#include "platform/backends/sdl/ImageCache.h"
#include "platform/backends/sdl/SceneryLayer.h"

#include <string>
#include <vector>

namespace platform {

class BoxCollider;
class Material;
class Renderer;

class WorldPainter {
 public:
  static constexpr float CONST_DefaultHeight = 2.0f;
  static constexpr int CONST_ParticleCount = 8;

  WorldPainter(SDL_Renderer* renderer, ImageCache& images) : m_Renderer(renderer), m_Images(images) {}

  // The entries this camera shows, drawn far to near; with a layer, the scenery at the far
  // end goes through it (only for a camera that draws first in its frame).
  void Draw(const Camera& camera, bool isInterfaceCamera, const std::vector<WorldEntry>& entries,
            SceneryLayer* layer = nullptr);

  // The picture a renderer shows: its material's main texture (or, for the stone look,
  // the occlusion map that carries the original picture), with the state appended when
  // such a picture exists.
  std::string PictureOf(const GameObject& object, const Material& material);
  // The colour it is tinted with.
  static Color TintOf(const Material& material);

 private:
  struct Placed {
    GameObject* object;
    float depth;
    bool ground;
  };
  void DrawPlaced(const Camera& camera, const Placed& placed);
  // Everything the far scenery's picture depends on: the camera and each box's place,
  // size, picture and colour.
  std::uint64_t SceneryKeyOf(const Camera& camera, std::size_t count);
  void DrawSprite(const Camera& camera, GameObject& object, const Renderer& renderer);
  void DrawBox(const Camera& camera, GameObject& object, const Renderer& renderer, const BoxCollider& box);
  void DrawParticles(const Camera& camera, GameObject& object);
  void DrawMesh(const Camera& camera, GameObject& object);

  SDL_Renderer* m_Renderer;
  ImageCache& m_Images;
  std::vector<Placed> m_Placed;  // kept between frames
};

}  // namespace platform
