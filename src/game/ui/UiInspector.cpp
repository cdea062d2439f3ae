/*
 * Answers questions about the interface by walking the live object tree below the active root
 * canvases, or the scene's object list when searching by name. Texts are judged by clipping
 * rectangles, scale and alpha; controls are judged by a real raycast at their centre. Nothing is
 * cached, so results describe the moment of the call, and the returned pointers belong to the
 * scene. WaitForClickable is the one method that advances the game.
 */
#include "game/ui/UiInspector.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

namespace velmora {
namespace {

// Visits a parent before its children, which gives the drawing order. `clip` is passed by value,
// so a mask narrows it for its own subtree and leaves siblings untouched.
void CollectTexts(const GameObject& object, Rect clip, std::vector<const Text*>& out) {
    if (!object.activeInHierarchy()) return;
    const UILayout layout = RectTransform::LayoutOf(object);
    const Rect screen = layout.ScreenRect();
    bool shrunk = layout.scale.x <= 0.001f || layout.scale.y <= 0.001f;
    if (const Text* t = object.GetComponent<Text>(); t && t->enabled() && !t->text.empty() && !shrunk) {
        // More than one pixel must remain in both directions: a label with just 0.5 pixels inside
        // the screen edge is left out.
        Rect seen = clip.Intersect(screen);
        if (seen.width > 1.0f && seen.height > 1.0f && t->EffectiveColor().a > 0.02f) out.push_back(t);
    }
    // Applied after the object's own text was tested, so a mask limits its descendants and not a
    // label on the same object.
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) clip = clip.Intersect(screen);
    for (Transform* child : object.transform().children()) CollectTexts(child->gameObject(), clip, out);
}

// Gathers candidates without looking at position or cover, which IsClickable tests later. The
// break lists an object once even if it carries several selectables.
void CollectSelectables(const GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsInteractable()) {
            out.push_back(const_cast<GameObject*>(&object));
            break;
        }
    }
    for (Transform* child : object.transform().children()) CollectSelectables(child->gameObject(), out);
}

// The match must begin at a name boundary: "Canvas/Play" fits "MainMenu/Canvas/Play", but "lay"
// does not, since the character before it is "P" and not "/".
bool EndsWithPath(const std::string& path, std::string_view tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

}  // namespace

Vec2 UiInspector::Centre(const GameObject& object) { return RectTransform::LayoutOf(object).ScreenRect().center(); }

std::string UiInspector::Path(const GameObject& object) {
    std::string path = object.name;
    for (Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

std::vector<std::string> UiInspector::ShownTexts() const {
    std::vector<std::string> out;
    for (const Text* t : ShownLabels()) out.push_back(t->text);
    return out;
}

std::vector<const Text*> UiInspector::ShownLabels() const {
    std::vector<const Text*> out;
    Vec2 size = engine_.input().screenSize();
    const Rect screen(0.0f, 0.0f, size.x, size.y);
    for (const Handle<Canvas>& h : engine_.eventSystem().canvases()) {
        const Canvas* c = h.Get();
        // Nested canvases are reached by the walk from their root; starting from them too would
        // list their labels twice.
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) CollectTexts(c->gameObject(), screen, out);
    }
    return out;
}

bool UiInspector::IsClickable(const GameObject& object) const {
    if (!object.activeInHierarchy()) return false;
    bool operable = false;
    for (const auto& c : object.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsInteractable()) operable = true;
    if (!operable) return false;
    Vec2 size = engine_.input().screenSize();
    Vec2 at = Centre(object);
    if (at.x < 0.0f || at.y < 0.0f || at.x > size.x || at.y > size.y) return false;
    // A press there must reach this control (not a dialog or dim over it).
    for (GameObject* hit = engine_.eventSystem().Raycast(at); hit; hit = hit->transform().parent()
                                                                             ? &hit->transform().parent()->gameObject()
                                                                             : nullptr)
        if (hit == &object) return true;
    return false;
}

std::vector<GameObject*> UiInspector::Clickables() const {
    std::vector<GameObject*> all;
    for (const Handle<Canvas>& h : engine_.eventSystem().canvases()) {
        const Canvas* c = h.Get();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) CollectSelectables(c->gameObject(), all);
    }
    std::vector<GameObject*> out;
    for (GameObject* o : all)
        if (IsClickable(*o)) out.push_back(o);
    return out;
}

// Goes through the scene's list instead of the canvases, which is why inactive objects are found
// too. Several may match, in the list's order.
std::vector<GameObject*> UiInspector::Find(std::string_view nameOrPath) const {
    std::vector<GameObject*> out;
    for (const auto& owned : engine_.scene().objects()) {
        GameObject* o = owned.get();
        if (o->name == nameOrPath || EndsWithPath(Path(*o), nameOrPath)) out.push_back(o);
    }
    return out;
}

GameObject* UiInspector::FindClickable(std::string_view nameOrPath) const {
    for (GameObject* o : Find(nameOrPath))
        if (IsClickable(*o)) return o;
    return nullptr;
}

// At rest means the same object moved less than half a pixel between two looks one frame apart.
// The first look has nothing to compare with, so at least one frame runs before success, and
// `seconds` of 0 gives null.
GameObject* UiInspector::WaitForClickable(std::string_view nameOrPath, float seconds) const {
    GameObject* last = nullptr;
    Vec2 lastAt{0.0f};
    // Rounded to the nearest whole frame; the loop then looks once more than this count, so 2
    // frames allow three looks.
    int frames = static_cast<int>(seconds / Engine::HEADLESS_FRAME_TIME + 0.5f);
    for (int i = 0; i <= frames; ++i) {
        GameObject* now = FindClickable(nameOrPath);
        Vec2 at = now ? Centre(*now) : Vec2(0.0f);
        if (now && now == last && glm::length(at - lastAt) < 0.5f) return now;
        last = now;
        lastAt = at;
        engine_.RunFrames(1);
    }
    return nullptr;
}

std::string UiInspector::ShortName(const GameObject& object, const std::vector<GameObject*>& among) const {
    std::string path = Path(object);
    // Grow the ending one name at a time until no other clickable shares it.
    size_t from = path.size();
    // For "A/Row/Buy" beside "B/Row/Buy", "Buy" and "Row/Buy" are both shared, so the whole path
    // is returned. The whole path also ends the loop when another object has an identical one, so
    // the result can still be ambiguous then.
    while (true) {
        size_t slash = from == 0 ? std::string::npos : path.rfind('/', from - 1);
        std::string tail = slash == std::string::npos ? path : path.substr(slash + 1);
        bool unique = std::none_of(among.begin(), among.end(), [&](GameObject* other) {
            return other != &object && EndsWithPath(Path(*other), tail);
        });
        if (unique || slash == std::string::npos) return tail;
        from = slash;
    }
}

}  // namespace velmora
