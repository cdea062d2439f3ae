// GameDataSync: the player-data keys that travel with the cloud save, in three sets
// (strings and date-times, ints, floats). Registering a key twice has no effect.
// Packing and unpacking for the server come with the online work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class GameDataSync {
public:
    static GameDataSync& instance();

    void AddKeyInt(std::string_view key) { Add(ikeys, key); }
    void AddKeyString(std::string_view key) { Add(skeys, key); }
    // Date-times are stored as text and travel among the strings.
    void AddKeyDateTime(std::string_view key) { Add(skeys, key); }
    void AddKeyFloat(std::string_view key) { Add(fkeys, key); }

    // Deletes every registered key from the store, then saves.
    void DeletePlayerData();
    // Forgets every registration (tests, a fresh sync service).
    void Clear();

    // In registration order.
    std::vector<std::string> skeys;
    std::vector<std::string> ikeys;
    std::vector<std::string> fkeys;

private:
    void Add(std::vector<std::string>& set, std::string_view key);
};

}  // namespace velmora
