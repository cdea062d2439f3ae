/*
 * Turns the touches polled each frame into press, drag, click and selection calls on interface
 * components. Process matches a touch to a pointer slot by finger id, raycasts its position and
 * passes the result to Press, Move or Release according to its phase. Press picks the targets, and
 * the other two keep to them wherever the finger goes. Targets are held as handles because a
 * handler may destroy objects. The canvas list is sorted when it is read, so sortingOrder can
 * change between reads.
 */
#include "engine/EventSystem.h"

#include <limits>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"

namespace velmora {
namespace {

// The nearest object at or above `from` with a switched-on component implementing I.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return &t->gameObject();
    }
    return nullptr;
}

// Every switched-on component of the object implementing I hears the event (the scroll
// view and the page snapper on the same object both follow a drag). Indexing, not
// iterators: a handler may add components.
template <class I, class F>
void Send(const Handle<GameObject>& target, F&& call) {
    for (size_t i = 0;; ++i) {
        GameObject* o = target.Get();  // a handler may destroy the object
        if (!o || i >= o->components().size()) return;
        Component* c = o->components()[i].get();
        if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled()) call(*h);
    }
}

// Large but finite: an infinite width would make x + width undefined.
constexpr float FAR = 1e30f;

}  // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? &e->eventSystem() : nullptr;
}

void EventSystem::RegisterCanvas(Canvas* canvas) {
    for (const auto& h : canvases_)
        if (h == canvas) return;
    canvases_.push_back(Handle<Canvas>(canvas));
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return h == canvas || !h; });
}

void EventSystem::SortCanvases() const {
    // Insertion sort: stable (equal orders keep their creation order) and allocation-free.
    for (size_t i = 1; i < canvases_.size(); ++i) {
        Handle<Canvas> h = canvases_[i];
        int key = h ? h->sortingOrder : std::numeric_limits<int>::min();
        size_t j = i;
        while (j > 0) {
            const Handle<Canvas>& prev = canvases_[j - 1];
            int prevKey = prev ? prev->sortingOrder : std::numeric_limits<int>::min();
            // Stopping on equal keys keeps the sort stable: orders 5, 0, 5 become 0, 5, 5 with the
            // first 5 still ahead of the second.
            if (prevKey <= key) break;
            canvases_[j] = canvases_[j - 1];
            --j;
        }
        canvases_[j] = h;
    }
}

// The list is returned unfiltered, so it can hold dead handles that the caller must check for, as
// Raycast does.
const std::vector<Handle<Canvas>>& EventSystem::canvases() const {
    SortCanvases();
    return canvases_;
}

// Walks depth-first from the last child to the first and returns the first hit, so later siblings
// win. `clip` and `blocks` are copies, so a mask or group affects only its own subtree.
GameObject* EventSystem::RaycastNode(GameObject& object, const UILayout& parent, const Canvas* root, Rect clip,
                                     bool blocks, Vec2 p) const {
    if (!object.activeInHierarchy()) return nullptr;
    UILayout layout;
    if (root) {
        layout = root->RootLayout();
    } else if (const auto* rt = object.GetComponent<RectTransform>()) {
        layout = rt->LayoutIn(parent);
    } else {
        layout = parent;
    }
    bool masked = false;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        // A group can only narrow what its parents allow unless it ignores them: under a
        // non-blocking parent a blocking group still gives false, but with ignoreParentGroups it
        // gives true.
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()))
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        else if (dynamic_cast<const RectMask2D*>(c.get()))
            masked = true;
    }
    Rect own = layout.ScreenRect();
    if (masked) clip = clip.Intersect(own);
    if (!clip.Contains(p)) return nullptr;  // nothing below can be hit outside the mask

    const auto& children = object.transform().children();
    // Children are tried before this object's own rectangle and `blocks` are tested: they may lie
    // outside it, and a group below may switch blocking back on.
    for (size_t i = children.size(); i-- > 0;) {
        // A nested canvas is drawn as part of this tree; only root canvases start a tree.
        if (GameObject* hit = RaycastNode(children[i]->gameObject(), layout, nullptr, clip, blocks, p)) return hit;
    }
    if (!blocks || layout.scale.x == 0.0f || layout.scale.y == 0.0f || !own.Contains(p)) return nullptr;
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget) return &object;
    }
    return nullptr;
}

GameObject* EventSystem::Raycast(Vec2 p) const {
    SortCanvases();
    const Rect everywhere(-FAR, -FAR, 2 * FAR, 2 * FAR);
    for (size_t i = canvases_.size(); i-- > 0;) {
        const Canvas* canvas = canvases_[i].Get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (GameObject* hit = RaycastNode(canvas->gameObject(), UILayout{}, canvas, everywhere, true, p)) return hit;
    }
    return nullptr;
}

EventSystem::Pointer* EventSystem::FindPointer(int fingerId) {
    for (Pointer& p : pointers_)
        if (p.inUse && p.fingerId == fingerId) return &p;
    return nullptr;
}

const EventSystem::Pointer* EventSystem::FindPointer(int fingerId) const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.fingerId == fingerId) return &p;
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    const Pointer* p = FindPointer(fingerId);
    return p && p->over;
}

bool EventSystem::IsPointerOverGameObject() const {
    if (!mouseOverKnown_) {
        mouseOver_ = Handle<GameObject>(Raycast(mousePosition_));
        mouseOverKnown_ = true;
    }
    return static_cast<bool>(mouseOver_);
}

GameObject* EventSystem::selected() const { return selected_.Get(); }

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    selected_ = Handle<GameObject>(object);
    if (old)
        for (const auto& c : old->components())
            if (auto* s = dynamic_cast<ISelectHandler*>(c.get())) s->OnDeselect();
    if (object)
        for (const auto& c : object->components())
            if (auto* s = dynamic_cast<ISelectHandler*>(c.get())) s->OnSelect();
}

void EventSystem::Press(Pointer& p, GameObject* hit, const PointerEventData& e) {
    p.pressPosition = e.position;
    p.dragging = false;
    // The two targets are looked up separately: a button inside a scroll view can take the press
    // while the scroll view takes the drag. Both handles are taken before SetSelected runs
    // handlers that might destroy the object.
    p.press = Handle<GameObject>(FindHandler<IPointerClickHandler>(hit));
    p.drag = Handle<GameObject>(FindHandler<IDragHandler>(hit));
    // Focus follows presses: pressing anything but the focused control takes focus away.
    SetSelected(FindHandler<ISelectHandler>(hit));
    Send<IPointerClickHandler>(p.press, [&](IPointerClickHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(Pointer& p, const PointerEventData& e) {
    if (!p.dragging) {
        // The distance is taken from the press point, so slow movement adds up. With a threshold
        // of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels away.
        // Without a drag target the press never turns into a drag and can still click.
        if (!p.drag || glm::length(e.position - p.pressPosition) < dragThreshold) return;
        p.dragging = true;
        // The press turns into a drag: the control under the finger must not click.
        if (p.press.Get() != p.drag.Get()) {
            Send<IPointerClickHandler>(p.press, [&](IPointerClickHandler& h) { h.OnPointerUp(e); });
            // With the handle empty, Release sends no second OnPointerUp and no click.
            p.press.Reset();
        }
        Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnBeginDrag(e); });
    }
    // The frame that starts the drag also gets here, so OnBeginDrag can be followed at once by
    // OnDrag; a resting finger sends nothing.
    if (e.delta != Vec2(0.0f)) Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(Pointer& p, GameObject* hit, const PointerEventData& e, bool cancelled) {
    // Ended touches skip Move, so the last movement reaches the handler only in the OnEndDrag
    // event's delta.
    if (p.dragging) Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnEndDrag(e); });
    if (p.press) {
        Send<IPointerClickHandler>(p.press, [&](IPointerClickHandler& h) { h.OnPointerUp(e); });
        // `hit` was found before OnPointerUp ran; the press handle re-checks that it lives.
        if (!cancelled && !p.dragging && p.press && FindHandler<IPointerClickHandler>(hit) == p.press.Get())
            Send<IPointerClickHandler>(p.press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    // Process calls Release again when the finger vanishes from the touch list; with these
    // cleared, that second call sends nothing.
    p.press.Reset();
    p.drag.Reset();
    p.dragging = false;
}

void EventSystem::Process(const Input& input) {
    for (Pointer& p : pointers_) p.seen = false;

    for (const Touch& t : input.touches()) {
        Pointer* p = FindPointer(t.fingerId);
        if (!p) {
            for (Pointer& free : pointers_)
                if (!free.inUse) {
                    free = Pointer{};
                    free.inUse = true;
                    free.fingerId = t.fingerId;
                    p = &free;
                    break;
                }
            // A finger left out here tries again each frame, but if it gets a slot in mid-touch it
            // has no targets, so it neither drags nor clicks.
            if (!p) continue;  // more fingers than anyone can use
        }
        p->seen = true;
        GameObject* hit = Raycast(t.position);
        p->over = Handle<GameObject>(hit);
        PointerEventData e;
        e.pointerId = t.fingerId;
        e.position = t.position;
        e.delta = t.position - p->position;
        e.pressPosition = p->pressPosition;
        e.hit = hit;
        p->position = t.position;
        switch (t.phase) {
            case TouchPhase::Began:
                // The slot holds no useful earlier position: in a fresh one it is (0, 0), so a
                // touch at (300, 200) would otherwise report a jump of (300, 200).
                e.delta = Vec2(0.0f);
                e.pressPosition = t.position;
                Press(*p, hit, e);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(*p, e);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(*p, hit, e, t.phase == TouchPhase::Canceled);
                break;
        }
    }
    // Fingers no longer reported have gone; anything still held is let go without a click.
    for (Pointer& p : pointers_) {
        // A finger that ended keeps its slot until the next Process, which is why
        // IsPointerOverGameObject still answers for it in the frame it went up.
        if (!p.inUse || p.seen) continue;
        PointerEventData e;
        e.pointerId = p.fingerId;
        e.position = p.position;
        e.pressPosition = p.pressPosition;
        Release(p, nullptr, e, true);
        p = Pointer{};
    }
    // Updated last, so handlers called above that ask about the mouse still get the answer for the
    // previous position.
    mousePosition_ = input.mousePosition();
    mouseOverKnown_ = false;
}

}  // namespace velmora
