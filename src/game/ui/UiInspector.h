// UiInspector: what the player sees on the interface right now, read the way the renderer
// draws and the event system hit-tests it — the texts shown (inside their masks and the
// screen, not faded out or shrunk away), the controls a press would reach, and objects by
// name or path ("MainMenu/Canvas/Play" matches any object whose path ends so). Used by
// velmora-sim ui and the menu tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"

namespace velmora {

class Engine;
class GameObject;
class Text;

class UiInspector {
public:
    explicit UiInspector(Engine& engine) : engine_(engine) {}

    // The texts shown, in drawing order (bottom canvas first), as the player reads them.
    std::vector<std::string> ShownTexts() const;
    // The labels showing them.
    std::vector<const Text*> ShownLabels() const;
    // The buttons, toggles and fields a press at their middle would operate now.
    std::vector<GameObject*> Clickables() const;
    bool IsClickable(const GameObject& object) const;
    // Objects (active or not) named `nameOrPath`, or whose path ends with it.
    std::vector<GameObject*> Find(std::string_view nameOrPath) const;
    // The first object named so that is shown and clickable, or null.
    GameObject* FindClickable(std::string_view nameOrPath) const;
    // Runs frames until an object named so is shown, clickable and at rest (a dialog
    // that pops in, a page that slides): what a player's finger waits for. Null when
    // that does not happen within `seconds` of game time.
    GameObject* WaitForClickable(std::string_view nameOrPath, float seconds) const;
    // The middle of an object's rectangle, in screen pixels.
    static Vec2 Centre(const GameObject& object);
    // Names from the root down, joined by "/".
    static std::string Path(const GameObject& object);
    // A name that tells clickables apart: the object's own name when it is unique among
    // them, else its shortest unique path ending.
    std::string ShortName(const GameObject& object, const std::vector<GameObject*>& among) const;

private:
    Engine& engine_;
};

}  // namespace velmora
