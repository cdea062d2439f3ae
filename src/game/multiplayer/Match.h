// Match: an opponent as matchmaking hands it over — who they are, what they wear, and the
// recording of their match. The last opponent fetched stays stored (STORED_KEY) exactly as
// the server sent it, so a two-player match reads its opponent from there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/progression/GameDataCustomize.h"

namespace velmora {

// What a player wears, as the server passes it round: shirt and hat numbers.
struct Character {
    int shirt = 0;
    int hat = 0;  // 0: no hat

    // A number outside the catalogue (a newer game's shirt, a damaged record) is worn as
    // shirt 0 / no hat.
    int shirtId() const { return shirt >= 0 && shirt < GameDataCustomize::SHIRT_COUNT ? shirt : 0; }
    HatId hatId() const { return hat >= 0 && hat < GameDataCustomize::HAT_COUNT ? static_cast<HatId>(hat) : HatId::NoHat; }
};

// The opponent's recorded match. What the match reads of it so far: the timed items the
// recorded player had running, each 1 when on.
struct Recording {
    int sbl = 0;  // combo belt
    int spr = 0;  // wind propellor
    int sca = 0;  // captain banner (coin doubler)

    bool hasComboBelt() const { return sbl > 0; }
    bool hasWindPropellor() const { return spr > 0; }
    bool hasCaptainBanner() const { return sca > 0; }
};

struct Match {
    // Where the last match fetched is stored, as text.
    static constexpr const char* STORED_KEY = "M2";

    std::string id;
    std::string name;
    std::string fbid;     // empty: no social-network id
    std::string country;  // empty: none
    int trop = 0;
    Character avatar;
    Recording record;

    // Reads a match record. Members it does not know are ignored and absent ones keep
    // their defaults; a member of the wrong kind keeps its default with a warning, and so
    // does a shirt or hat outside the catalogue (worn as shirt 0 / no hat). Nullopt, with
    // `error` saying why, when the text is not a JSON object.
    static std::optional<Match> Parse(std::string_view text, std::string& error);

    // The stored opponent; nullopt, logged, when there is none or it can't be read.
    static std::optional<Match> LoadStored();
};

}  // namespace velmora
