/*
 * Passes the game's preference calls straight to the one engine store behind Prefs::Store() and
 * keeps no copy of a value here. A SaveGroup wraps a PrefsSaveGroup opened on that same store, so
 * it covers what these functions write.
 */
#include "game/common/TolvanePrefs.h"

#include "engine/PrefsStore.h"

namespace velmora {

bool TolvanePrefs::HasKey(std::string_view key) { return Prefs::Store().HasKey(key); }
int TolvanePrefs::GetInt(std::string_view key, int defaultValue) { return Prefs::Store().GetInt(key, defaultValue); }
void TolvanePrefs::SetInt(std::string_view key, int value) { Prefs::Store().SetInt(key, value); }
float TolvanePrefs::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::Store().GetFloat(key, defaultValue);
}
void TolvanePrefs::SetFloat(std::string_view key, float value) { Prefs::Store().SetFloat(key, value); }
std::string TolvanePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::Store().GetString(key, defaultValue);
}
void TolvanePrefs::SetString(std::string_view key, std::string_view value) { Prefs::Store().SetString(key, value); }
void TolvanePrefs::DeleteKey(std::string_view key) { Prefs::Store().DeleteKey(key); }
bool TolvanePrefs::Save() { return Prefs::Store().Save(); }

TolvanePrefs::SaveGroup::SaveGroup() : group_(std::make_unique<PrefsSaveGroup>(Prefs::Store())) {}
// Defaulted here and not in the header, because unique_ptr needs the complete PrefsSaveGroup to
// delete it and the header only forward-declares it.
TolvanePrefs::SaveGroup::~SaveGroup() = default;
bool TolvanePrefs::SaveGroup::Commit() { return group_->Commit(); }

}  // namespace velmora
