// PrefsStore: the platform's key-value preference store. Int, float and string values
// live in memory; Save() writes every key changed or deleted since the last save to
// prefs.db (SQLite, WAL, synchronous=FULL) in one transaction, so a crash or a kill
// never loses a completed save and never leaves half of one.
//
// Prefs is the process's store. Until a program opens the file in its data dir it is a
// memory-only store, so tests and tools never touch a player's save by accident.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

enum class PrefType { Int, Float, String };
using PrefValue = std::variant<int, float, std::string>;

const char* PrefTypeName(PrefType type);  // "int", "float", "string"
PrefType PrefTypeOf(const PrefValue& value);

class PrefsStore {
public:
    static constexpr const char* FILE_NAME = "prefs.db";

    struct OpenResult {
        // Always set: when the file can't be used the store runs in memory only.
        std::unique_ptr<PrefsStore> store;
        // Empty when the store is backed by its file.
        std::string error;
        // Where a damaged or unreadable file was moved, when it was.
        std::filesystem::path movedAside;
        bool ok() const { return error.empty(); }
    };

    // A memory-only store: Save() keeps nothing beyond the process.
    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens or creates the store file (and its folder). A damaged or unreadable file is
    // moved aside as "<name>.corrupt-<UTC time>" with a warning and the store starts empty.
    // A file locked by another program is left alone and the store runs in memory.
    static OpenResult Open(const std::filesystem::path& file);
    static OpenResult OpenInDataDir(const std::filesystem::path& dataDir) { return Open(dataDir / FILE_NAME); }

    bool HasKey(std::string_view key) const;
    // A key holding another type than asked reads as the default, with one warning per key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, PrefValue(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, PrefValue(value)); }
    void SetString(std::string_view key, std::string_view value) { Set(key, PrefValue(std::string(value))); }
    // A float that is not a number is refused with a warning; the key keeps its value.
    void Set(std::string_view key, PrefValue value);
    void DeleteKey(std::string_view key);

    // Writes the pending changes in one transaction. On failure nothing is written, the
    // changes stay pending for the next save, an error is logged and false returned.
    bool Save();
    // Called after every save that wrote to the file (not for memory-only stores, failed
    // saves or saves with nothing pending). A browser copies its data folder out after
    // each one, so a closed tab keeps what was saved.
    void SetSavedHook(std::function<void()> hook) { savedHook_ = std::move(hook); }

    const PrefValue* Find(std::string_view key) const;
    std::optional<PrefType> TypeOf(std::string_view key) const;
    std::vector<std::string> Keys() const;  // sorted
    size_t size() const { return values_.size(); }
    size_t pendingChanges() const { return dirty_.size(); }
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>>;

    // Opens `file` into this store; false with `error` set when the file can't be used.
    bool OpenFile(const std::filesystem::path& file, std::string& error);
    void CloseFile();
    void WarnTypeMismatch(std::string_view key, PrefType asked) const;

    Map values_;
    std::set<std::string, std::less<>> dirty_;
    mutable std::set<std::string, std::less<>> warned_;
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    bool inUse_ = false;  // the last open failed because another connection holds the file locked
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::function<void()> savedHook_;
};

// The process's store, read by the game through TolvanePrefs.
class Prefs {
public:
    static PrefsStore& Store();
    // Installs a store (null restores the process's memory-only store). The caller keeps it alive.
    static void Set(PrefsStore* store);
};

// Installs a store for a scope (tests, tools).
class ScopedPrefs {
public:
    explicit ScopedPrefs(PrefsStore& store) : previous_(&Prefs::Store()) { Prefs::Set(&store); }
    ~ScopedPrefs() { Prefs::Set(previous_); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

private:
    PrefsStore* previous_;
};

}  // namespace velmora
