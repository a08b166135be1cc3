/*
 * Builds a stage, puts the requested content on it and keeps the game's own cameras and canvases
 * switched off. Show sorts the content: screen templates go straight onto the stage's screen,
 * while other things each get a stand. Arrange then measures the stands as the camera will see
 * them, scales and places them in a grid with labels, and backs the camera off to fit. Effects are
 * started last, once everything is in place.
 */
#include "tools/playtest/showcase.h"

#include "engine/assets/describe.h"
#include "engine/assets/models/model.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float CellFill = 0.86f;
constexpr float LabelHeight = 28;  // Canvas units.
constexpr float EmptySize = 3;     // The room given to what has no size yet, such as an effect.

std::vector<std::string> WithFoldersOpened(const std::vector<std::string>& addresses) {
    std::vector<std::string> opened;
    for (const std::string& address : addresses) {
        // An address that exists stands for itself; only otherwise is it listed as a folder. Order
        // and duplicates are kept.
        const std::vector<std::string> found = Content::Exists(address) ? std::vector{address} : Content::List(address);
        if (found.empty()) throw ContentError("there is no content at \"" + address + "\"");
        opened.insert(opened.end(), found.begin(), found.end());
    }
    return opened;
}

bool IsTemplate(const std::string& address) {
    const ContentNode document = Content::Document(address);
    return document.Find("components") || document.Find("children");
}

bool BelongsOnScreen(const SceneObject& root) {
    // A canvas at the root settles it. Without one, a rect transform at the root is enough, but
    // one further down counts only if there are no meshes, so a model with a small world label
    // still gets a stand.
    if (const Ref<Canvas> canvas = root.Get<Canvas>()) return !canvas->world;
    return root.Get<RectTransform>() || (root.GetInChildren<RectTransform>(Inactive::Include) &&
                                         !root.GetInChildren<MeshRenderer>(Inactive::Include));
}

/// Around all that is drawn below `stand`, in the space that `matrix` takes the world to.
Bounds BoundsIn(const Mat4& matrix, const SceneObject& stand) {
    Bounds bounds;
    for (const Ref<Drawable>& drawable : stand.GetAllInChildren<Drawable>()) {
        if (!drawable->IsEnabled()) continue;
        const Ref<MeshRenderer> mesh = drawable.As<MeshRenderer>();
        // Meshes are boxed from their local bounds straight into the target space. Boxing the
        // world box again would swell turned things: a unit cube at 45 degrees already has a world
        // box 1.41 wide.
        const Bounds own = mesh ? mesh->LocalBounds() : drawable->WorldBounds();
        if (!own.IsEmpty()) bounds.Add(own.Transformed(mesh ? matrix * mesh->Object().Matrix() : matrix));
    }
    // Something without width and height gets a cube of EmptySize about its stand, which also
    // keeps Arrange from dividing by zero.
    if (Length(Vec2{bounds.Size()}) > 0) return bounds;
    const Vec3 centre{matrix * Vec4{stand.Position(), 1}};
    return {centre - EmptySize / 2, centre + EmptySize / 2};
}

/// Columns and rows that make the cells nearly square.
Vec2 GridFor(std::size_t count) {
    const float cells = float(count);
    // Needs a count of at least 1, or the clamp's limits would cross. For 8 things on a 1000 by
    // 2000 screen, sqrt(8 * 0.5) gives 2 columns and so 4 rows, with cells of 500 by 500.
    const float columns = std::clamp(std::round(std::sqrt(cells * Screen::Width() / Screen::Height())), 1.f, cells);
    return {columns, std::ceil(cells / columns)};
}

}  // namespace

void Showcase::Show(const std::vector<std::string>& addresses, View view) {
    if (_stage) {
        _stage->SetActive(false);
        _stage->Destroy();
    } else {
        // Subscribed on the first call only. The handler reads `_stage`, so it serves later stages
        // as well.
        World::On(Phase::Layout).Subscribe(this, &Showcase::HideTheGame);
    }
    _stage = Template<>{"playtest/stage"}.Instantiate();
    const Ref<SceneObject> screen = _stage->Find("Screen");

    std::vector<Exhibit> exhibits;
    for (const std::string& address : WithFoldersOpened(addresses)) {
        const Template<> source = IsTemplate(address) ? Template<>{address} : nullptr;
        if (source && BelongsOnScreen(source.Object())) {
            source.Instantiate(screen)->SetActive(true);
            continue;
        }
        // The stand carries the turn, scale and place, so a template's own root transform is left
        // as authored.
        const Ref<SceneObject> stand = SceneObject::Create("Stand", _stage);
        stand->SetLocalEulerAngles({0, view.yaw, 0});
        if (source) {
            source.Instantiate(stand)->SetActive(true);
        } else {
            stand->Add<MeshRenderer>()->model = LoadAsset<Model>(address);
        }
        exhibits.push_back({address, stand});
    }
    if (!exhibits.empty()) Arrange(exhibits, view);
    for (const Exhibit& exhibit : exhibits) {
        // A model sits on the stand itself and leaves it childless; a template is its first child.
        if (exhibit.stand->ChildCount() == 0) continue;
        if (const Ref<ParticleSystem> effect = exhibit.stand->Child(0).Get<ParticleSystem>()) effect->Play();
    }
}

void Showcase::Arrange(const std::vector<Exhibit>& exhibits, View view) {
    Camera& camera = *_stage->Find("Camera")->Get<Camera>();
    const Quat facing = Euler(view.pitch, 0, 0);
    // Takes the world into the stage's space and then into the camera's axes, so that x and y of
    // the bounds are width and height as seen.
    const Mat4 toView = glm::mat4_cast(glm::inverse(facing)) * glm::inverse(_stage->Matrix());
    const Vec2 grid = GridFor(exhibits.size());
    const Vec2 cell = Screen::Size() / grid;
    const float labelPixels = LabelHeight * Canvas::ScaleFactor();
    // The floor of one pixel keeps the room positive even where the label is taller than its cell.
    const Vec2 room = glm::max(cell - Vec2{0, labelPixels}, Vec2{1}) * CellFill;

    // The first exhibit keeps its true size and the camera backs off to fit it; the others are scaled to match.
    float unitsPerPixel = 0;
    float depth = 0;
    for (std::size_t index = 0; index < exhibits.size(); ++index) {
        const auto& [address, stand] = exhibits[index];
        const Bounds bounds = BoundsIn(toView, *stand);
        // World units per pixel at which the thing just fits, by its tighter side. If the first
        // needs 0.01 and the next 0.04, the next is scaled to 0.25.
        const float needed = std::max(bounds.Size().x / room.x, bounds.Size().y / room.y);
        if (index == 0) unitsPerPixel = needed;
        const float scale = unitsPerPixel / needed;
        depth = std::max(depth, bounds.Extents().z * scale);

        const std::size_t row = index / std::size_t(grid.x);
        // The bottom centre of the cell in pixels, with rows filled from the top. In a grid of 2
        // by 3, index 3 is in row 1 and gets cell * (1.5, 1).
        const Vec2 foot = cell * Vec2{float(index) - float(row) * grid.x + 0.5f, grid.y - 1 - float(row)};
        const Vec2 middle = foot + Vec2{0, (cell.y + labelPixels) / 2} - Screen::Size() * 0.5f;
        stand->SetLocalScale(scale);
        // Scaling also moves the centre measured earlier, hence the scaled offset. The sum is in
        // the camera's axes and `facing` turns it back into the stage's.
        stand->SetLocalPosition(facing * (Vec3{middle * unitsPerPixel, 0} - bounds.Center() * scale));

        const Ref<Text> label = Template<Text>{"playtest/label"}.Instantiate(_stage->Find("Screen"));
        // The part after the last slash; without a slash, rfind's npos plus 1 wraps to 0 and the
        // whole address is kept.
        label->SetText(address.substr(address.rfind('/') + 1));
        label->Object().SetPosition({foot.x, foot.y + labelPixels, 0});
    }

    // Half the screen's height in units over the tangent of half the angle, plus the greatest half
    // depth, so even the nearest faces fit. At 0.01 units per pixel, 2000 pixels and 60 degrees,
    // that is 10 / 0.577, or 17.3, plus the depth.
    const float distance = depth + unitsPerPixel * Screen::Height() / 2 / std::tan(camera.fieldOfView / 2 * DegToRad);
    camera.Object().SetLocalRotation(facing);
    camera.Object().SetLocalPosition(facing * Vec3{0, 0, -distance});
    camera.nearClip = distance / 4;
    camera.farClip = distance * 2;
    camera.shadowDistance = distance + depth;
}

// Runs in each layout phase, not just once, so cameras and canvases that the game adds or switches
// on later are hidden too.
void Showcase::HideTheGame() {
    const auto hide = [this](const auto& components) {
        for (const auto& component : components) {
            if (!component->Object().IsWithin(*_stage)) component->SetEnabled(false);
        }
    };
    hide(World::FindAll<Camera>());
    hide(World::FindAll<Canvas>());
}

}  // namespace playtest
