/*
 * Gathers, in one depth-first walk, what the painter draws and what a tap can hit. Take runs a
 * Walker over the root objects; Walk hands a WalkState down by value, so a camera, panel or clip
 * found on an object reaches its children but not its siblings. Tap areas wait in a pending list
 * until Finish, because a camera counts as an interface camera only once an enabled widget has
 * turned up under it, which may happen late in the walk. Finish must therefore run once, after the
 * last root.
 */
#include "platform/backends/pointer/SceneSnapshot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Mesh.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Renderer.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

struct WalkState {
  const Camera* camera = nullptr;
  const Panel* panel = nullptr;
  std::optional<SurfaceRect> clip;
  bool fadedOut = false;  // inside a panel faded (or fading) out: takes no taps
};

// The sign tells on which side of a the vector b lies; zero means they are parallel.
float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

// Each corner is transformed on its own, so a rotated rectangle stays a true quad. The corners go
// around the rectangle, an order PointerTarget::Contains needs to walk its edges.
std::array<glm::vec2, 4> Corners(const GameObject& object, const SurfaceMapping& mapping,
                                 const glm::vec2& min, const glm::vec2& max) {
  const Transform& transform = object.GetTransform();
  return {mapping.ToSurface(transform.TransformPoint({min.x, min.y, 0.0f})),
          mapping.ToSurface(transform.TransformPoint({max.x, min.y, 0.0f})),
          mapping.ToSurface(transform.TransformPoint({max.x, max.y, 0.0f})),
          mapping.ToSurface(transform.TransformPoint({min.x, max.y, 0.0f}))};
}

// Starts at the first corner rather than at zero, which would pull the origin into the rectangle.
// For a rotated quad the result is larger than the quad itself.
SurfaceRect BoundsOf(const std::array<glm::vec2, 4>& corners) {
  SurfaceRect rect{corners[0], corners[0]};
  for (const glm::vec2& c : corners) {
    rect.min = glm::min(rect.min, c);
    rect.max = glm::max(rect.max, c);
  }
  return rect;
}

bool TakesTaps(const GameObject& object) {
  const auto takes = [](auto* behaviour) { return behaviour != nullptr && behaviour->Enabled(); };
  return takes(object.GetComponent<Button>()) || takes(object.GetComponent<Toggle>()) ||
         takes(object.GetComponent<InputField>()) || takes(object.GetComponent<Slider>()) ||
         takes(object.GetComponent<DragScrollView>()) || takes(object.GetComponent<BoxCollider>());
}

// The depth a tap area is ordered by: its own widget's, else the highest below it.
int TapDepth(const GameObject& object) {
  // The object's own widget decides alone, whatever lies below it.
  if (const Widget* own = object.GetComponent<Widget>()) return own->Depth();
  int depth = 0;
  // Lets the first depth found replace the starting 0: children at -5 and -3 give -3, not 0.
  bool any = false;
  for (const Widget* widget : object.GetComponentsInChildren<Widget>()) {
    depth = any ? std::max(depth, widget->Depth()) : widget->Depth();
    any = true;
  }
  return depth;
}

class Walker {
 public:
  explicit Walker(SceneSnapshot& out) : m_Out(out) {}

  void Walk(GameObject& object, WalkState state) {
    // Ends the whole branch, since the children are visited only from here.
    if (!object.ActiveInHierarchy()) return;
    // Overwrites the inherited camera, so the nearest one wins. This has to come before the
    // mapping is built from it.
    if (const Camera* camera = CameraOnOrBeside(object)) state.camera = camera;
    const SurfaceMapping mapping(state.camera);
    if (const Panel* panel = object.GetComponent<Panel>(); panel != nullptr && panel->Enabled()) {
      state.panel = panel;
      // Set but never cleared on the way down: a visible panel inside a faded one still takes no
      // taps, though its widgets are still recorded for drawing.
      if (panel->IsFadedOrFadingOut()) state.fadedOut = true;
      if (panel->Clips()) {
        const glm::vec2 half = panel->ClipSize() * 0.5f;
        const SurfaceRect rect =
            BoundsOf(Corners(object, mapping, panel->ClipOffset() - half, panel->ClipOffset() + half));
        // Nested clipping panels narrow the area to their overlap; an inner panel can't show more
        // than the outer one lets through.
        state.clip = state.clip ? state.clip->Intersect(rect) : rect;
      }
    }
    // Without a camera the depth is a huge number, so such widgets sort above those of ordinary
    // cameras, matching the painter, which draws them last.
    const float cameraDepth = state.camera != nullptr ? state.camera->Depth() : 1e9f;
    const int panelDepth = state.panel != nullptr ? state.panel->Depth() : 0;
    bool hasWidget = false;
    for (Widget* widget : object.GetComponents<Widget>()) {
      if (!widget->Enabled()) continue;
      hasWidget = true;
      // The sequence number rises from parent to child and from earlier to later sibling, so at
      // equal depths the one visited later lies on top.
      m_Out.widgets.push_back(
          {widget, mapping, {cameraDepth, panelDepth, widget->Depth(), m_Sequence++}, state.clip});
      if (state.camera != nullptr) m_Out.interfaceCameras.insert(state.camera);
    }
    // The camera noted here is provisional; Finish clears it if no enabled widget was found under
    // it.
    if (IsWorldDrawable(object)) m_Out.world.push_back({&object, state.camera});
    if (!state.fadedOut && TakesTaps(object))
      AddTarget(object, mapping, state, hasWidget, cameraDepth, panelDepth);
    for (GameObject* child : object.Children()) Walk(*child, state);
  }

  // World entries found under a camera that shows no widget are plain world objects.
  void Finish() {
    for (WorldEntry& entry : m_Out.world) {
      if (entry.interfaceCamera != nullptr && m_Out.interfaceCameras.count(entry.interfaceCamera) == 0)
        entry.interfaceCamera = nullptr;
    }
    std::stable_sort(m_Out.widgets.begin(), m_Out.widgets.end(),
                     [](const WidgetEntry& a, const WidgetEntry& b) { return a.order < b.order; });
    // A box touch area without a widget still counts as interface when its camera shows widgets
    // elsewhere, and a widget counts even without a camera.
    auto isInterface = [this](const PendingTarget& t) {
      return t.widget || (t.camera != nullptr && m_Out.interfaceCameras.count(t.camera) != 0);
    };
    for (PendingTarget& pending : m_Pending) {
      if (isInterface(pending)) {
        m_Out.pointerTargets.push_back(std::move(pending.target));
      } else if (pending.target.object->GetComponent<BoxCollider>() != nullptr) {
        m_Out.worldTargets.push_back({pending.target.object});
      }
    }
  }

 private:
  struct PendingTarget {
    PointerTarget target;
    const Camera* camera;
    bool widget;
  };

  static bool IsWorldDrawable(const GameObject& object) {
    if (const Renderer* renderer = object.GetComponent<Renderer>();
        renderer != nullptr && renderer->Enabled())
      return true;
    if (const ParticleSystem* particles = object.GetComponent<ParticleSystem>();
        particles != nullptr && particles->Enabled())
      return true;
    const MeshFilter* filter = object.GetComponent<MeshFilter>();
    return filter != nullptr && filter->GetMesh() != nullptr;
  }

  // An enabled box takes precedence over the widget's rectangle, so the touch area may differ from
  // the picture. Only the box's x and y are used: centre (10, 0) and size (40, 20) give (-10, -10)
  // to (30, 10).
  void AddTarget(GameObject& object, const SurfaceMapping& mapping, const WalkState& state, bool hasWidget,
                 float cameraDepth, int panelDepth) {
    glm::vec2 min;
    glm::vec2 max;
    if (const BoxCollider* box = object.GetComponent<BoxCollider>(); box != nullptr && box->Enabled()) {
      min = glm::vec2(box->Center()) - glm::vec2(box->Size()) * 0.5f;
      max = glm::vec2(box->Center()) + glm::vec2(box->Size()) * 0.5f;
    } else if (const Widget* widget = object.GetComponent<Widget>()) {
      const UiBounds bounds = widget->LocalBounds();
      min = bounds.min;
      max = bounds.max;
    } else {
      return;
    }
    // The clip goes along so that parts of the object cut off by a panel take no taps either.
    PointerTarget target{Weak<GameObject>(object),
                         Corners(object, mapping, min, max),
                         {cameraDepth, panelDepth, TapDepth(object), m_Sequence++},
                         state.clip};
    m_Pending.push_back({std::move(target), state.camera, hasWidget});
  }

  SceneSnapshot& m_Out;
  std::vector<PendingTarget> m_Pending;
  // Shared by widgets and tap areas across all roots, so no two orders from one snapshot are
  // equal.
  std::size_t m_Sequence = 0;
};

}  // namespace

// The first field that differs decides: camera depth 1 with panel depth 0 lies above camera depth
// 0 with panel depth 50.
bool InterfaceOrder::operator<(const InterfaceOrder& other) const {
  return std::tie(cameraDepth, panelDepth, depth, sequence) <
         std::tie(other.cameraDepth, other.panelDepth, other.depth, other.sequence);
}

bool PointerTarget::Contains(const glm::vec2& p) const {
  if (clip && !clip->Contains(p)) return false;
  // Cheap rejection before the edge test. It also drops a quad squashed to an upright or level
  // line, whose edges would give no useful sides.
  const SurfaceRect bounds = BoundsOf(corners);
  if (bounds.Empty() || !bounds.Contains(p)) return false;
  // Inside a convex quad: on the same side of all four edges.
  int positive = 0;
  int negative = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5), all four values are 50.
    // With the corners in the opposite direction they are all -50.
    const float side = Cross(corners[(i + 1) % 4] - corners[i], p - corners[i]);
    if (side > 0.0f) ++positive;
    if (side < 0.0f) ++negative;
  }
  // Accepts either direction around the quad, since a mirroring transform reverses it. A point
  // exactly on an edge gives 0, counts for neither side and so is inside.
  return positive == 0 || negative == 0;
}

SceneSnapshot SceneSnapshot::Take() {
  SceneSnapshot snapshot;
  Walker walker(snapshot);
  for (const auto& scene : SceneManager::OpenScenes()) {
    // Each root starts from an empty state, so no camera, panel or clip carries over from another
    // root.
    for (GameObject* root : scene->RootObjects()) walker.Walk(*root, {});
  }
  // Walked after the open scenes, so at equal depths the kept objects lie on top.
  for (GameObject* root : SceneManager::KeptScene().RootObjects()) walker.Walk(*root, {});
  walker.Finish();
  return snapshot;
}

}  // namespace platform
