// TextMesh: text drawn in the world (point pop-ups, names over pitch objects). Line
// breaks ("\n") start new lines; the anchor says which point of the block sits on the object.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"
#include "engine/Text.h"  // Required for: TextAnchor, shared with interface texts

namespace velmora {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Behaviour<TextMesh> {
public:
    std::string text;
    Color color;
    // World height of one line is characterSize * fontSize / 10, before the object's scale.
    float characterSize = 0.1f;
    int fontSize = 10;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    bool billboard = true;
    Color outlineColor = Color::Clear();  // alpha 0: no outline

    float lineHeight() const { return characterSize * static_cast<float>(fontSize) / 10.0f; }
    int lineCount() const;
};

}  // namespace velmora
