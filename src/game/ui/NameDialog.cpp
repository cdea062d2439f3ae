/*
 * Checks, shortens and stores the name typed by the player. Problem walks the text one code point
 * at a time through NextCodePoint and returns the first reason to refuse it; an empty reason means
 * the name is fine. RefreshOk turns that answer into the state of the OK button, both after each
 * edit and when the dialog opens. OnOk checks once more, stores the name, asks for a sync and
 * closes.
 */
#include "game/ui/NameDialog.h"

#include "engine/Button.h"
#include "engine/InputField.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/common/TolvaneLogger.h"
#include "game/online/SyncService.h"
#include "game/progression/GameData.h"
#include "game/ui/ButtonAction.h"
#include "game/common/TolvanePrefs.h"

namespace velmora {
namespace {

// Decodes one UTF-8 sequence at `at`; false for a broken, overlong or out-of-range one
// and for UTF-16 surrogates, which UTF-8 must not carry.
bool NextCodePoint(std::string_view s, size_t& at, char32_t& out) {
    // The caller must pass an index inside the text, since this byte is read before any length
    // check.
    unsigned char c = static_cast<unsigned char>(s[at]);
    size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        cp = c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return false;
    }
    // The lead byte itself counts as one: with 2 bytes left, a three-byte sequence has extra = 2
    // and is refused, because 2 <= 2.
    if (s.size() - at <= extra) return false;  // cut off before its last byte
    for (size_t i = 1; i <= extra; ++i) {
        unsigned char k = static_cast<unsigned char>(s[at + i]);
        if ((k & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes (3 << 6) | 0x29
        // = 0xE9.
        cp = (cp << 6) | (k & 0x3F);
    }
    static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
    // The table holds the smallest value that needs each length. The bytes 0xC0 0x80 decode to 0,
    // below the 0x80 a two-byte form must reach, so they are refused as overlong.
    if (cp < MIN_FOR_LENGTH[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // The index moves only on success; after a failure it still points at the broken sequence.
    at += extra + 1;
    out = cp;
    return true;
}

bool IsControl(char32_t cp) {
    // C0 controls, DEL, C1 controls, and the invisible direction and line marks that let
    // a name rewrite the text around it where others see it.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string NameDialog::Problem(std::string_view name) {
    if (name.empty()) return "empty";
    size_t at = 0;
    size_t characters = 0;
    bool allSpaces = true;
    while (at < name.size()) {
        char32_t cp = 0;
        if (!NextCodePoint(name, at, cp)) return "not valid UTF-8";
        if (IsControl(cp)) return "holds a control character";
        if (cp != U' ') allSpaces = false;
        ++characters;
    }
    if (allSpaces) return "only spaces";
    // The count is in code points, not bytes, so sixteen two-byte letters still fit.
    if (characters > static_cast<size_t>(MAX_NAME_CHARACTERS))
        return "longer than " + std::to_string(MAX_NAME_CHARACTERS) + " characters";
    return {};
}

std::string NameDialog::Cut(std::string_view name, size_t characters) {
    size_t at = 0;
    // Takes one lead byte and then its continuation bytes per turn, so the cut falls between code
    // points. A two-byte letter with a limit of 1 comes back whole, and a text shorter than the
    // limit comes back unchanged.
    for (size_t n = 0; at < name.size() && n < characters; ++n) {
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    }
    return std::string(name.substr(0, at));
}

std::string NameDialog::DisplayName() {
    std::string typed = GameData::GetPlayerNameUser();
    return typed.empty() ? GameData::GetPlayerNameGenerated() : typed;
}

void NameDialog::Start() {
    if (InputField* field = input.Get()) {
        field->characterLimit = MAX_NAME_CHARACTERS;
        Listen(field->onValueChanged, [this](const std::string&) { RefreshOk(); });
    }
    RefreshOk();
}

void NameDialog::OnOpened() {
    if (InputField* field = input.Get()) {
        field->characterLimit = MAX_NAME_CHARACTERS;
        // The silent setter does not raise onValueChanged, so the button has to be refreshed by
        // hand below.
        field->SetTextWithoutNotify(Cut(DisplayName(), MAX_NAME_CHARACTERS));
    }
    RefreshOk();
}

void NameDialog::RefreshOk() {
    InputField* field = input.Get();
    // Without an input field there is nothing to store, so OK is made unusable.
    ButtonAction::SetUsable(okButton.Get(), field && IsValidName(field->text()));
}

void NameDialog::OnOk() {
    InputField* field = input.Get();
    if (!field) return;
    std::string name = field->text();
    // The name is checked here again instead of relying on the button's state, so this method
    // stores nothing that Problem refuses.
    if (std::string why = Problem(name); !why.empty()) {
        TolvaneLogger::Warning("Name refused: " + why);
        RefreshOk();
        return;
    }
    TolvaneLogger::Log("New player name " + name);
    GameData::SetPlayerNameUser(name);
    TolvanePrefs::Save();
    if (SyncService* sync = SyncService::instance()) sync->RequestSync(true);
    OnClose();
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndGiftReceive();
}

void NameDialog::RemapReferences(const ReferenceMap& map) {
    DialogHandler::RemapReferences(map);
    map.Remap(input);
    map.Remap(okButton);
}

}  // namespace velmora
