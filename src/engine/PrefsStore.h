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

    // How long opening and saving wait for another process's lock.
    static constexpr int BUSY_TIMEOUT_MS = 2000;

    // Opens or creates the store file (and its folder). A file SQLite shows to be damaged
    // (not a database, failing its integrity check, not our table) is moved aside as
    // "<name>.corrupt-<UTC time>" with a warning and the store starts empty. A file that
    // can't be used for now (locked by another program, a full disk, no permission,
    // read-only) is left as it is and the store runs in memory, with one logged error.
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
    // Inside a PrefsSaveGroup it only notes that a save is wanted and returns true: the
    // group's end writes everything at once.
    bool Save();
    // Why the last save failed; empty after one that worked.
    const std::string& lastError() const { return lastError_; }
    // Called after every save that wrote to the file (not for memory-only stores, failed
    // saves or saves with nothing pending). A browser copies its data folder out after
    // each one, so a closed tab keeps what was saved.
    void SetSavedHook(std::function<void()> hook) { savedHook_ = std::move(hook); }

    // Holding saves back: see PrefsSaveGroup.
    void HoldSaves() { ++holdDepth_; }
    // Ends a hold; the outermost end saves when a save was asked for meanwhile.
    bool ReleaseSaves();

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

    enum class OpenFailure { None, InUse, Damaged, Unusable };
    // Opens `file` into this store; false with `error` and failure_ set when it can't be used.
    bool OpenFile(const std::filesystem::path& file, std::string& error);
    // OpenFile, retried while another connection holds a lock, up to the busy timeout.
    bool OpenFileWaiting(const std::filesystem::path& file, std::string& error);
    void CloseFile();
    void WarnTypeMismatch(std::string_view key, PrefType asked) const;

    Map values_;
    std::set<std::string, std::less<>> dirty_;
    mutable std::set<std::string, std::less<>> warned_;
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    OpenFailure failure_ = OpenFailure::None;  // why the last open failed
    std::string lastError_;
    int holdDepth_ = 0;
    bool saveHeld_ = false;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::function<void()> savedHook_;
};

// One change made of several steps that each save (pay, then grant; a first run's
// defaults, then its wallet) reaches the disk whole or not at all: the saves inside the
// group are held back and written as one transaction when the group ends, so a kill
// at any moment leaves either nothing of it or all of it. Groups nest; the outermost
// one saves. The in-memory values change at once, as without a group.
class PrefsSaveGroup {
public:
    explicit PrefsSaveGroup(PrefsStore& store) : store_(&store) { store_->HoldSaves(); }
    ~PrefsSaveGroup() { Commit(); }
    PrefsSaveGroup(const PrefsSaveGroup&) = delete;
    PrefsSaveGroup& operator=(const PrefsSaveGroup&) = delete;
    // Ends the group now; false when its save failed (the changes stay pending).
    bool Commit() {
        if (!store_) return true;
        PrefsStore* s = store_;
        store_ = nullptr;
        return s->ReleaseSaves();
    }

private:
    PrefsStore* store_;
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
