#include "platform/store/KeyStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>

namespace rt {

namespace {
struct StmtFree {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
struct ConnClose {
    void operator()(sqlite3* c) const { sqlite3_close_v2(c); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFree>;
using Conn = std::unique_ptr<sqlite3, ConnClose>;

// The type a key holds, as stored in its kind column.
enum Kind : int { kInt = 1, kFloat = 2, kString = 3 };

constexpr int kBusyWaitMs = 500;
// Opening a new file while another process does the same can meet a lock that SQLite's busy
// handler does not wait for (the switch to WAL among them): the open is retried this long.
constexpr auto kOpenRetryFor = std::chrono::seconds(5);
} // namespace

struct KeyStore::Db {
    std::string name; // the path, for log lines
    // Declared first so it is closed last, after its statements.
    Conn conn;
    Stmt read, write, has, erase, eraseAll;

    std::string error() const { return conn ? sqlite3_errmsg(conn.get()) : "no database"; }
    void logFailure(const std::string& what) const {
        logLine("KeyStore \"" + name + "\": " + what + " failed: " + error());
    }
};

namespace {

// Why a store could not be opened: SQLite's error code and message.
struct OpenFailure {
    int code = SQLITE_OK;
    std::string message;
};

// Errors of the surroundings (contention, memory, disk, I/O) leave the file where it is.
bool fileIsToBlame(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_INTERRUPT:
        return false;
    default:
        return true;
    }
}

bool prepare(sqlite3* conn, const char* sql, Stmt& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(conn, sql, -1, &s, nullptr);
    out.reset(s);
    return rc == SQLITE_OK;
}

// Runs one statement to its end; the first row's first column, if any, goes to firstText.
bool run(sqlite3* conn, const char* sql, std::string* firstText = nullptr) {
    Stmt s;
    if (!prepare(conn, sql, s)) return false;
    int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW && firstText) {
        auto text = sqlite3_column_text(s.get(), 0);
        *firstText = text ? reinterpret_cast<const char*>(text) : "";
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(s.get());
    return rc == SQLITE_DONE;
}

// Opens the store at path (or in memory) and checks it is one of ours; nullptr and the failure if not.
std::unique_ptr<KeyStore::Db> openDb(const std::string& path, bool memory, OpenFailure& failure) {
    auto db = std::make_unique<KeyStore::Db>();
    db->name = memory ? ":memory:" : path;
    sqlite3* raw = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (memory ? SQLITE_OPEN_MEMORY : 0);
    int rc = sqlite3_open_v2(memory ? ":memory:" : path.c_str(), &raw, flags, nullptr);
    db->conn.reset(raw);
    sqlite3* conn = raw;
    auto fail = [&](std::string message = "") {
        failure.code = conn ? sqlite3_extended_errcode(conn) : SQLITE_NOMEM;
        failure.message = message.empty() ? (conn ? sqlite3_errmsg(conn) : "out of memory") : message;
        return nullptr;
    };
    if (rc != SQLITE_OK) return fail();
    sqlite3_extended_result_codes(conn, 1);
    sqlite3_busy_timeout(conn, kBusyWaitMs);

    // Check before anything writes to the file, so a damaged file is moved aside as it was found.
    std::string check;
    if (!run(conn, "PRAGMA quick_check", &check)) return fail();
    if (check != "ok") {
        failure.code = SQLITE_CORRUPT;
        failure.message = "damaged: " + check;
        return nullptr;
    }
    if (!memory) {
        std::string mode;
        if (!run(conn, "PRAGMA journal_mode=WAL", &mode)) return fail();
        // Where the file system cannot share memory for WAL, SQLite keeps a rollback journal: still
        // one committed transaction per write, so carry on.
        if (mode != "wal") logLine("KeyStore \"" + path + "\": journal mode is " + mode + ", not wal");
    }
    if (!run(conn, "PRAGMA synchronous=NORMAL")) return fail();
    if (!run(conn, "CREATE TABLE IF NOT EXISTS entries("
                   "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"))
        return fail();
    // A table of another shape fails here, and the file goes aside like a damaged one.
    if (!prepare(conn, "SELECT kind, value FROM entries WHERE key = ?1", db->read) ||
        !prepare(conn, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)", db->write) ||
        !prepare(conn, "SELECT 1 FROM entries WHERE key = ?1", db->has) ||
        !prepare(conn, "DELETE FROM entries WHERE key = ?1", db->erase) ||
        !prepare(conn, "DELETE FROM entries", db->eraseAll))
        return fail();
    return db;
}

bool exists(const std::string& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Renames the store and its side files to the first free "<path>.corrupt-<n>"; empty if it cannot.
std::string moveAside(const std::string& path) {
    const char* sides[] = {"-wal", "-shm", "-journal"};
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        bool taken = exists(aside);
        for (const char* side : sides) taken = taken || exists(aside + side);
        if (taken) continue;
        std::error_code ec;
        // Side files first: a fresh store at path must never meet an old log or journal.
        for (const char* side : sides) {
            if (!exists(path + side)) continue;
            std::filesystem::rename(path + side, aside + side, ec);
            if (ec) return "";
        }
        std::filesystem::rename(path, aside, ec);
        return ec ? "" : aside;
    }
    return "";
}

std::unique_ptr<KeyStore::Db> openMemory() {
    OpenFailure failure;
    auto db = openDb("", true, failure);
    if (db) return db;
    // Not even memory: a store whose every call logs and gives defaults.
    logLine("KeyStore: no in-memory store either (" + failure.message + "); nothing will be kept");
    db = std::make_unique<KeyStore::Db>();
    db->name = ":memory:";
    return db;
}

// Resets a statement and its bindings when a call is done with it, whichever way it leaves.
class Use {
public:
    explicit Use(const Stmt& s) : s_(s.get()) {}
    ~Use() {
        if (!s_) return;
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_;
};

bool bindKey(sqlite3_stmt* s, const std::string& key) {
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Looks key up; its stored value when it holds `kind`, nullopt when absent, of another kind, or on error.
template <class T, class Get>
std::optional<T> readAs(const KeyStore::Db& db, const std::string& key, Kind kind, Get get) {
    Use use(db.read);
    sqlite3_stmt* s = use.get();
    if (!s || !bindKey(s, key)) {
        db.logFailure("reading \"" + key + "\"");
        return std::nullopt;
    }
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        db.logFailure("reading \"" + key + "\"");
        return std::nullopt;
    }
    if (sqlite3_column_int(s, 0) != kind) return std::nullopt;
    std::optional<T> value = get(s);
    if (!value) logLine("KeyStore \"" + db.name + "\": \"" + key + "\" holds a damaged value");
    return value;
}

// Stores key as `kind`, one committed transaction; bindValue binds parameter 3.
template <class Bind>
void writeAs(const KeyStore::Db& db, const std::string& key, Kind kind, Bind bindValue) {
    Use use(db.write);
    sqlite3_stmt* s = use.get();
    if (!s || !bindKey(s, key) || sqlite3_bind_int(s, 2, kind) != SQLITE_OK || bindValue(s) != SQLITE_OK ||
        sqlite3_step(s) != SQLITE_DONE)
        db.logFailure("writing \"" + key + "\"");
}

} // namespace

KeyStore::KeyStore(Private, std::unique_ptr<Db> db) : db_(std::move(db)) {}
KeyStore::~KeyStore() = default;

namespace {
bool isLockFailure(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// openDb, retried while the file is locked by someone else.
std::unique_ptr<KeyStore::Db> openDbWaiting(const std::string& path, OpenFailure& failure) {
    const auto until = std::chrono::steady_clock::now() + kOpenRetryFor;
    for (;;) {
        failure = {};
        if (auto db = openDb(path, false, failure)) return db;
        if (!isLockFailure(failure.code) || std::chrono::steady_clock::now() >= until) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
} // namespace

std::unique_ptr<KeyStore> KeyStore::open(const std::string& path) {
    OpenFailure failure;
    if (auto db = openDbWaiting(path, failure)) return std::make_unique<KeyStore>(Private{}, std::move(db));

    std::error_code ec;
    bool isFile = std::filesystem::is_regular_file(path, ec);
    if (!fileIsToBlame(failure.code) || !isFile) {
        logLine("KeyStore \"" + path + "\": cannot open (" + failure.message +
                "); using an in-memory store for this run");
        return inMemory();
    }
    std::string aside = moveAside(path);
    if (aside.empty()) {
        logLine("KeyStore \"" + path + "\": not a readable store (" + failure.message +
                ") and it cannot be moved aside; using an in-memory store for this run");
        return inMemory();
    }
    logLine("KeyStore \"" + path + "\": not a readable store (" + failure.message + "); moved it to \"" +
            aside + "\" and started an empty store");
    if (auto db = openDbWaiting(path, failure)) return std::make_unique<KeyStore>(Private{}, std::move(db));
    logLine("KeyStore \"" + path + "\": cannot open a fresh store (" + failure.message +
            "); using an in-memory store for this run");
    return inMemory();
}

bool KeyStore::durable() const {
    return db_ && db_->name != ":memory:";
}

std::unique_ptr<KeyStore> KeyStore::inMemory() {
    return std::make_unique<KeyStore>(Private{}, openMemory());
}

int KeyStore::readInt(const std::string& key, int def) {
    auto v = readAs<int>(*db_, key, kInt, [](sqlite3_stmt* s) -> std::optional<int> {
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 n = sqlite3_column_int64(s, 1);
        if (n < INT_MIN || n > INT_MAX) return std::nullopt;
        return static_cast<int>(n);
    });
    return v.value_or(def);
}

float KeyStore::readFloat(const std::string& key, float def) {
    // Kept as the float's 32 bits in an integer: a REAL column would turn NaN into NULL.
    auto v = readAs<float>(*db_, key, kFloat, [](sqlite3_stmt* s) -> std::optional<float> {
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 bits = sqlite3_column_int64(s, 1);
        if (bits < 0 || bits > UINT32_MAX) return std::nullopt;
        return std::bit_cast<float>(static_cast<uint32_t>(bits));
    });
    return v.value_or(def);
}

std::string KeyStore::readString(const std::string& key, std::string def) {
    auto v = readAs<std::string>(*db_, key, kString, [](sqlite3_stmt* s) -> std::optional<std::string> {
        if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return std::nullopt;
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        int size = sqlite3_column_bytes(s, 1);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    });
    return v ? std::move(*v) : std::move(def);
}

void KeyStore::writeInt(const std::string& key, int value) {
    writeAs(*db_, key, kInt, [&](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 3, value); });
}

void KeyStore::writeFloat(const std::string& key, float value) {
    auto bits = std::bit_cast<uint32_t>(value);
    writeAs(*db_, key, kFloat, [&](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 3, bits); });
}

void KeyStore::writeString(const std::string& key, const std::string& value) {
    writeAs(*db_, key, kString, [&](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool KeyStore::hasKey(const std::string& key) {
    Use use(db_->has);
    sqlite3_stmt* s = use.get();
    int rc = s && bindKey(s, key) ? sqlite3_step(s) : SQLITE_ERROR;
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) db_->logFailure("looking up \"" + key + "\"");
    return false;
}

void KeyStore::eraseKey(const std::string& key) {
    Use use(db_->erase);
    sqlite3_stmt* s = use.get();
    if (!s || !bindKey(s, key) || sqlite3_step(s) != SQLITE_DONE) db_->logFailure("erasing \"" + key + "\"");
}

void KeyStore::eraseAll() {
    Use use(db_->eraseAll);
    sqlite3_stmt* s = use.get();
    if (!s || sqlite3_step(s) != SQLITE_DONE) db_->logFailure("erasing every key");
}

} // namespace rt
