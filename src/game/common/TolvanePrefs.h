// TolvanePrefs: the game's one door to the preference store. Every player-data key goes
// through it, except the identity, sound and music keys, which sit directly on the store.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class PrefsSaveGroup;

class TolvanePrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    // Writes every change since the last save; false (after a logged error) when the disk refused.
    static bool Save();

    // Makes the saves of a scope one save: a purchase (pay, then grant) or a first run
    // reaches the disk whole or not at all. See PrefsSaveGroup.
    class SaveGroup {
    public:
        SaveGroup();
        ~SaveGroup();
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;
        bool Commit();

    private:
        std::unique_ptr<PrefsSaveGroup> group_;
    };
};

}  // namespace velmora
