#include "game/online/GameDataSync.h"

#include <algorithm>

#include "game/common/TolvanePrefs.h"

namespace velmora {

GameDataSync& GameDataSync::instance() {
    static GameDataSync sync;
    return sync;
}

void GameDataSync::Add(std::vector<std::string>& set, std::string_view key) {
    // A few hundred keys, registered once per run: a scan is cheaper than keeping a second index.
    if (std::find(set.begin(), set.end(), key) == set.end()) set.emplace_back(key);
}

void GameDataSync::DeletePlayerData() {
    for (const auto* set : {&skeys, &ikeys, &fkeys})
        for (const std::string& key : *set) TolvanePrefs::DeleteKey(key);
    TolvanePrefs::Save();
}

void GameDataSync::Clear() {
    skeys.clear();
    ikeys.clear();
    fkeys.clear();
}

}  // namespace velmora
