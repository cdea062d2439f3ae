// LanguageController: chooses the language, loads its texts and formats them. The text
// operations are static and are the only way screens get text; screens that show text
// rebuild it on OnChangeLanguage.
//
// Placeholders: "%d" takes one value (FormatStringInt, FormatStringText); "%d0", "%d1", ...
// take the values by index (FormatStringText2, FormatStringN). A key with no text formats
// to an empty string after the "String not localized" warning.
#pragma once

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Event.h"
#include "game/common/NumberText.h"
#include "game/common/Singleton.h"

namespace velmora {

class LanguageController : public Singleton<LanguageController> {
public:
    static constexpr const char* LANG_EN = "en";
    static constexpr const char* LANG_PT = "pt";
    static constexpr const char* LANG_ES = "es";
    static constexpr const char* LANG_RU = "ru";
    static constexpr const char* LANG_FR = "fr";
    static constexpr const char* LANG_DE = "de";
    static constexpr const char* LANG_IT = "it";
    // The order languages are registered in (and offered in the language dialog).
    static constexpr std::array<const char*, 7> LANGUAGES{LANG_EN, LANG_PT, LANG_ES, LANG_RU,
                                                          LANG_FR, LANG_DE, LANG_IT};

    // Indexed by boost kind - 1 (kinds 1 to 5).
    static constexpr std::array<const char*, 5> BOOST_NAMES{"Boost.NameWind", "Boost.NamePowerShot",
                                                            "Boost.NameFreeze", "Boost.NameMultiball",
                                                            "Boost.NameGiantball"};
    static constexpr std::array<const char*, 5> BOOST_DESCRIPTIONS{"Boost.DescWind", "Boost.DescPowerShot",
                                                                   "Boost.DescFreeze", "Boost.DescMultiball",
                                                                   "Boost.DescGiantball"};

    static inline Event<> OnChangeLanguage;

    // The text of `key` in the current language; none, with a warning, when it has none.
    static std::optional<std::string> GetString(std::string_view key);
    static std::string FormatStringInt(std::string_view key, int value);
    static std::string FormatStringText(std::string_view key, std::string_view value);
    static std::string FormatStringText2(std::string_view key, const std::vector<std::string>& values);
    template <class... T>
    static std::string FormatStringN(std::string_view key, const T&... objects) {
        return FormatStringText2(key, std::vector<std::string>{TextOf(objects)...});
    }

    // The stored choice, or on the first run the system's language when the game has it,
    // else English; the choice is stored.
    static std::string GetLanguage();
    // Stores the choice; reloads the texts and raises OnChangeLanguage only when it changes.
    static void SetLanguage(const std::string& code);
    static std::string GetSystemLanguageCode();
    static std::string GetDefaultLang();
    // The language's name in itself ("Deutsch"), or "Change" when there is none.
    static std::string GetLanguageName(std::string_view code);

    // Boost kinds 1 to 5; an unknown kind is an empty text with an error.
    static std::string GetBoostName(int kind);
    static std::string GetBoostDescription(int kind);
    // Shirt groups by value: Basic 0, National 1, Legends 2.
    static constexpr int SHIRT_GROUP_NATIONAL = 1;
    static constexpr int SHIRT_GROUP_LEGENDS = 2;
    static std::string GetShirtGroupName(int group);

    // `name` for English, else `name` + "-" + code ("share-banner-de").
    static std::string GetLocalizedResourceName(std::string_view name);
    // The localized resource, falling back to `name` itself when there is none:
    // `load(resourceName)` returns something that tests false when the resource is missing
    // (an optional, a pointer).
    template <class Load>
    static auto LoadLocalizedResource(std::string_view name, Load&& load) {
        std::string localized = GetLocalizedResourceName(name);
        if (localized != name) {
            if (auto r = load(localized)) return r;
        }
        return load(std::string(name));
    }

    // Formatting of the values of FormatStringN.
    static std::string TextOf(std::string_view s) { return std::string(s); }
    static std::string TextOf(const char* s) { return std::string(s); }
    static std::string TextOf(const std::string& s) { return s; }
    static std::string TextOf(bool b) { return b ? "True" : "False"; }
    // Numbers in their shortest form: 2.5 is "2.5", not "2.500000".
    template <class T>
        requires std::is_arithmetic_v<T>
    static std::string TextOf(T v) {
        if constexpr (std::is_floating_point_v<T>) {
            return ShortestText(v);
        } else {
            char buffer[64];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
            return ec == std::errc() ? std::string(buffer, end) : std::string();
        }
    }

protected:
    void OnSingletonCreate() override;
};

}  // namespace velmora
