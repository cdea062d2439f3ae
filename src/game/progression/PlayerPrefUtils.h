// PlayerPrefUtils: the two derived forms kept as strings in the store. A date-time is
// the decimal text of its 64-bit binary form; an object is base64 text of a small
// versioned payload {"v":1,"type":T,"data":<json>} that rejects anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/common/DateTime.h"

namespace velmora {

class PlayerPrefUtils {
public:
    static void SetDateTime(std::string_view key, const DateTime& time);
    // `defaultValue` when absent or empty. Text that is no date-time logs a warning naming
    // the key and gives the default; `parseFailed` (when given) says which case it was.
    static DateTime GetDateTime(std::string_view key, const DateTime& defaultValue, bool* parseFailed = nullptr);

    // `dataJson` is the object's JSON; an empty text stores "no object". A payload that
    // is not JSON is refused with an error and nothing is stored.
    static bool SaveObject(std::string_view key, std::string_view type, std::string_view dataJson);
    // The object's JSON, or nullopt for an absent or empty value. A value that is not a
    // payload of `type` in a version this build reads logs a warning and gives nullopt.
    static std::optional<std::string> LoadObject(std::string_view key, std::string_view type);
};

}  // namespace velmora
