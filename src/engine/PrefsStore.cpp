#include "engine/PrefsStore.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <system_error>
#include <thread>

#include <sqlite3.h>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace velmora {
namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with; the loader relies on that to compare it with the type column. IF NOT EXISTS also
// accepts a table of the same name in another shape, so HasStoreShape has to run afterwards.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value NOT NULL)";

std::string SqliteError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Returns false with the statement text and SQLite's message in error. The message belongs to
// SQLite and goes back through sqlite3_free, which accepts null.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = std::string(sql) + ": " + (msg ? msg : SqliteError(db));
    sqlite3_free(msg);
    return false;
}

// Runs a pragma that answers one text row; returns it, or nullopt with `error` set.
std::optional<std::string> PragmaText(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        error = std::string(sql) + ": " + SqliteError(db);
        return std::nullopt;
    }
    std::optional<std::string> out;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        // Copied into a std::string before the finalize below, because the column text dies with
        // the statement.
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
    } else {
        error = std::string(sql) + ": " + SqliteError(db);
    }
    sqlite3_finalize(st);
    return out;
}

// Fixed-width fields from year down to second, in UTC and without colons, so the stamp fits in a
// file name and names sort by time.
std::string UtcStamp() {
    std::time_t t = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Moves the store file and its WAL companions out of the way, keeping them for a look.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    std::string base = file.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // Two moves within one second would get the same name, and a rename can replace an existing
    // file. The suffix counts up from 2 until a name is free: base, base-2, base-3.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = "can't move " + file.string() + " aside: " + ec.message();
        // An empty path is the failure signal that Open tests for.
        return {};
    }
    // A WAL left beside a fresh file would be replayed into it; it belongs to the old one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, ec)) {
            // The suffix goes after the whole new name, so the moved database still finds its own
            // WAL beside it.
            std::filesystem::rename(companion, target.string() + suffix, ec);
            if (ec) std::filesystem::remove(companion, ec);
        }
    }
    return target;
}

// True when the prefs table is the store's own: key, type and value, none of them
// nullable, keyed by key. A table of that name in another shape is some other program's
// file, or a damaged one: reading it as ours would lose or duplicate values.
bool HasStoreShape(sqlite3* db, std::string& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK) {
        error = "PRAGMA table_info(prefs): " + SqliteError(db);
        return false;
    }
    std::vector<std::string> columns;
    bool sound = true;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(st, 1);
        columns.push_back(name ? reinterpret_cast<const char*>(name) : "");
        bool isKey = columns.back() == "key";
        // In table_info, column 3 is the NOT NULL flag and column 5 the place in the primary key,
        // 0 for none. Place 1 must fall on key and on no other column: key with 1 gives true ==
        // true, type with 0 gives false == false.
        sound = sound && sqlite3_column_int(st, 3) == 1 && (sqlite3_column_int(st, 5) == 1) == isKey;
    }
    sqlite3_finalize(st);
    // Names and order must both match, so an extra, missing or reordered column is refused.
    if (sound && columns == std::vector<std::string>{"key", "type", "value"}) return true;
    error = "its prefs table is not a preference table";
    return false;
}

}  // namespace

// These words are stored in the type column, so they must agree with the CHECK in SCHEMA and with
// the comparisons in OpenFile. Save binds them without a copy, which works because they are
// literals.
const char* PrefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "?";
}

// Holds only while the alternatives of PrefValue stand in the same order as the enumerators of
// PrefType.
PrefType PrefTypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index()); }

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() { CloseFile(); }

// Statements are finalized before their connection is closed. Everything is set to null, so a
// second call does nothing; values_ and dirty_ are left as they are.
void PrefsStore::CloseFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

PrefsStore::OpenResult PrefsStore::Open(const std::filesystem::path& file) {
    OpenResult result;
    result.store = std::make_unique<PrefsStore>();
    PrefsStore& store = *result.store;
    store.path_ = file;

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        result.error = "can't create the data dir " + file.parent_path().string() + ": " + ec.message();
        Log::Error("Prefs: " + result.error + "; player data is kept in memory only");
        return result;
    }

    std::string error;
    if (store.OpenFileWaiting(file, error)) return result;

    // Only a file SQLite shows to be damaged is moved aside. One it can't use for now (in
    // use, a full disk, no permission, read-only) is left where it is for the next start,
    // and this run plays on in memory.
    if (store.failure_ != OpenFailure::Damaged) {
        result.error = store.failure_ == OpenFailure::InUse ? file.string() + " is in use by another program (" + error + ")"
                                                            : "can't open " + file.string() + ": " + error;
        Log::Error("Prefs: " + result.error + "; the file is kept as it is and player data is kept in memory only");
        return result;
    }
    std::string moveError;
    std::filesystem::path aside = MoveAside(file, moveError);
    if (aside.empty()) {
        result.error = "can't open " + file.string() + ": " + error + "; " + moveError;
        Log::Error("Prefs: " + result.error + "; player data is kept in memory only");
        return result;
    }
    result.movedAside = aside;
    Log::Warning("Prefs: " + file.string() + " is damaged (" + error + "); moved aside as " +
                 aside.filename().string() + ", starting from defaults");
    store.values_.clear();
    if (store.OpenFileWaiting(file, error)) return result;
    result.error = "can't open " + file.string() + ": " + error;
    Log::Error("Prefs: " + result.error + "; player data is kept in memory only");
    return result;
}

bool PrefsStore::OpenFileWaiting(const std::filesystem::path& file, std::string& error) {
    // SQLite gives up on some locks at once instead of calling the busy handler: the switch
    // of a fresh file to WAL while another process is creating it, for one. Those are waited
    // out here like any other lock, for as long as the busy timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(BUSY_TIMEOUT_MS);
    for (int attempt = 0;; ++attempt) {
        if (OpenFile(file, error)) return true;
        if (failure_ != OpenFailure::InUse || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(2 + attempt * 2, 25)));
    }
}

bool PrefsStore::OpenFile(const std::filesystem::path& file, std::string& error) {
    CloseFile();
    failure_ = OpenFailure::None;
    // Why SQLite refused: a file it proves damaged, one another connection holds, or one
    // it can't use for now (full disk, permissions, I/O).
    auto fail = [&](std::string e, int code) {
        code &= 0xff;
        failure_ = code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? OpenFailure::Damaged
                   : code == SQLITE_BUSY || code == SQLITE_LOCKED  ? OpenFailure::InUse
                                                                   : OpenFailure::Unusable;
        error = std::move(e);
        CloseFile();
        return false;
    };
    auto failed = [&](const std::string& e) { return fail(e, db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM); };
    // Read without error, but not a store of ours: damaged.
    auto damaged = [&](std::string e) { return fail(std::move(e), SQLITE_CORRUPT); };

    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(SqliteError(db_), rc);
    // Another process (velmora-sim prefs) may hold the write lock for a moment.
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    // SQLite opens a file it may not write read-only: every save would fail.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail("it is read-only", SQLITE_READONLY);

    std::optional<std::string> mode = PragmaText(db_, "PRAGMA journal_mode=WAL", error);
    if (!mode) return failed(error);
    // A file that can't switch keeps its old mode: it can't be written (read-only media).
    if (*mode != "wal") return fail("journal mode is '" + *mode + "', not WAL", SQLITE_READONLY);
    if (!Exec(db_, "PRAGMA synchronous=FULL", error)) return failed(error);
    std::optional<std::string> check = PragmaText(db_, "PRAGMA quick_check", error);
    if (!check) return failed(error);
    if (*check != "ok") return damaged("integrity check: " + *check);
    if (!Exec(db_, SCHEMA, error)) return failed(error);
    if (!HasStoreShape(db_, error)) return sqlite3_errcode(db_) == SQLITE_OK ? damaged(error) : failed(error);

    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
        return failed(SqliteError(db_));
    Map loaded;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const char* typeText = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        if (!key || !typeText) {
            sqlite3_finalize(st);
            return damaged("a row without its key or type");
        }
        std::string type = typeText;
        int storage = sqlite3_column_type(st, 2);
        sqlite3_int64 whole = sqlite3_column_int64(st, 2);
        if (type == "int" && storage == SQLITE_INTEGER && whole >= INT32_MIN && whole <= INT32_MAX) {
            loaded[key] = static_cast<int>(whole);
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            loaded[key] = static_cast<float>(sqlite3_column_double(st, 2));
        } else if (type == "string" && storage == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            loaded[key] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, 2)));
        } else {
            // Left on disk untouched: the next write of the key replaces it. An int beyond
            // 32 bits is one too: cut down, it would read as some other number.
            Log::Warning("Prefs: stored value of '" + std::string(key) + "' does not match its type " + type +
                         "; it reads as absent");
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return failed(SqliteError(db_));

    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK)
        return failed(SqliteError(db_));

    values_ = std::move(loaded);
    dirty_.clear();
    warned_.clear();
    path_ = file;
    return true;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The pointer aims into values_, so use it before the next change to the store.
const PrefValue* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<PrefType> PrefsStore::TypeOf(std::string_view key) const {
    const PrefValue* v = Find(key);
    if (!v) return std::nullopt;
    return PrefTypeOf(*v);
}

// Warns once per key until Set changes the value or a file is loaded. The key must exist, because
// the result of TypeOf is dereferenced unchecked.
void PrefsStore::WarnTypeMismatch(std::string_view key, PrefType asked) const {
    if (warned_.find(key) != warned_.end()) return;
    warned_.emplace(key);
    Log::Warning("Prefs: '" + std::string(key) + "' holds a " + PrefTypeName(*TypeOf(key)) + ", not a " +
                 PrefTypeName(asked) + "; using the default");
}

// Types are not converted: a key holding the float 3.0 gives defaultValue here, not 3.
int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return defaultValue;
    if (const int* i = std::get_if<int>(v)) return *i;
    WarnTypeMismatch(key, PrefType::Int);
    return defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return defaultValue;
    if (const float* f = std::get_if<float>(v)) return *f;
    WarnTypeMismatch(key, PrefType::Float);
    return defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return std::string(defaultValue);
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    WarnTypeMismatch(key, PrefType::String);
    return std::string(defaultValue);
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    // SQLite keeps NaN as NULL, which the table refuses: one such value would make every
    // later save fail. The key keeps what it had.
    if (const float* f = std::get_if<float>(&value); f && std::isnan(*f)) {
        Log::Warning("Prefs: '" + std::string(key) + "' was given a float that is not a number; it keeps its value");
        return;
    }
    // Comparing variants also compares their types, so replacing int 1 with float 1.0f counts as a
    // change and is written.
    auto it = values_.find(key);
    if (it != values_.end()) {
        // An unchanged value needs no write: what is in memory is saved or already pending.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        it = values_.emplace(std::string(key), std::move(value)).first;
    }
    if (auto w = warned_.find(key); w != warned_.end()) warned_.erase(w);
    // Only the key is noted, and Save looks up the value later. Setting a key to 1 and then to 2
    // before a save writes one row, holding 2.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A dirty key with no entry in values_ is how Save recognises a deletion.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool PrefsStore::ReleaseSaves() {
    if (holdDepth_ == 0 || --holdDepth_ > 0 || !saveHeld_) return true;
    saveHeld_ = false;
    return Save();
}

bool PrefsStore::Save() {
    if (holdDepth_ > 0) {
        saveHeld_ = true;
        return true;
    }
    if (dirty_.empty()) return true;
    if (!db_) {
        // Memory only: the values are as saved as they will ever be.
        dirty_.clear();
        return true;
    }
    std::string error;
    auto fail = [&](const std::string& why) {
        lastError_ = why;
        Log::Error("Prefs: save failed, " + why + "; the changes stay pending");
        return false;
    };
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) return fail(error);
    for (const std::string& key : dirty_) {
        const PrefValue* v = Find(key);
        sqlite3_stmt* st = v ? upsert_ : remove_;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (v) {
            sqlite3_bind_text(st, 2, PrefTypeName(PrefTypeOf(*v)), -1, SQLITE_STATIC);
            if (const int* i = std::get_if<int>(v)) {
                sqlite3_bind_int64(st, 3, *i);
            } else if (const float* f = std::get_if<float>(v)) {
                sqlite3_bind_double(st, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(*v);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            error = SqliteError(db_);
            sqlite3_reset(st);
            std::string ignored;
            Exec(db_, "ROLLBACK", ignored);
            return fail("writing '" + key + "': " + error);
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if (!Exec(db_, "COMMIT", error)) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        return fail(error);
    }
    dirty_.clear();
    lastError_.clear();
    if (savedHook_) savedHook_();
    return true;
}

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [k, v] : values_) keys.push_back(k);
    // Sorted so callers do not depend on the map's own order.
    std::sort(keys.begin(), keys.end());
    return keys;
}

namespace {
// Not owned: whoever installs a store must keep it alive until another one or null is installed.
PrefsStore* g_store = nullptr;
}

PrefsStore& Prefs::Store() {
    // Never opened on a file, so its values last as long as the process. They are not carried over
    // when a store is installed later.
    static PrefsStore memory;
    return g_store ? *g_store : memory;
}

void Prefs::Set(PrefsStore* store) { g_store = store; }

}  // namespace velmora
