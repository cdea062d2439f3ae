/*
 * Edits a line of UTF-8 text while the field has focus. Update builds the new text from this
 * frame's keys and typed characters, then SetText passes it to Apply, which enforces the limit,
 * refreshes the display and notifies listeners. Focus is shared with the event system's selection,
 * and either side may change it first.
 */
#include "engine/InputField.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"

namespace velmora {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the other bytes counts
// characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Cuts a UTF-8 text after `limit` characters, never inside a character.
void Truncate(std::string& s, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // With a limit of 2, an "a", a two-byte letter and a "b" are cut at byte 3, which keeps
        // the two-byte letter whole.
        if (count == limit) {
            s.resize(i);
            return;
        }
        ++count;
    }
}

// Removes the trailing continuation bytes, then the byte that leads them; empty text stays empty.
void PopCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

size_t InputField::CharacterCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::Apply(std::string text, bool notify) {
    if (characterLimit > 0) Truncate(text, static_cast<size_t>(characterLimit));
    if (text == text_) return;
    text_ = std::move(text);
    // The display is updated first, so listeners find it matching the new text.
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    // Set before SetSelected, whose OnSelect call comes back here and must stop at the check
    // above.
    focused_ = true;
    if (EventSystem* es = EventSystem::current(); es && es->selected() != &gameObject()) es->SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first for the same reason: deselecting calls back through OnDeselect, and onEndEdit
    // must fire once.
    focused_ = false;
    if (EventSystem* es = EventSystem::current(); es && es->selected() == &gameObject()) es->SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const Input& in = engine().input();
    std::string next = text_;
    bool end = in.GetKeyDown(KeyCode::Return);
    if (in.GetKeyDown(KeyCode::Backspace)) PopCharacter(next);
    const std::string& typed = in.inputString();
    for (size_t i = 0; i < typed.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            PopCharacter(next);
        } else if (c == '\n' || c == '\r') {
            end = true;
            // Anything typed after the line break in this frame is dropped.
            break;
        } else if (c >= 0x20 && c != 0x7F) {
            // Whole characters only: a multi-byte one is kept or dropped as a unit.
            size_t len = 1;
            while (i + len < typed.size() && IsContinuation(static_cast<unsigned char>(typed[i + len]))) ++len;
            // A limit of zero or less means no limit.
            if (characterLimit <= 0 || CharacterCount(next) < static_cast<size_t>(characterLimit))
                next.append(typed, i, len);
            // The loop's own step covers the last byte of the character.
            i += len - 1;
        }
    }
    // Applied before the edit ends, so onEndEdit receives the final text.
    if (next != text_) SetText(std::move(next));
    if (end) DeactivateInputField();
}

void InputField::RemapReferences(const ReferenceMap& map) {
    map.Remap(textComponent);
    map.Remap(placeholder);
}

}  // namespace velmora
