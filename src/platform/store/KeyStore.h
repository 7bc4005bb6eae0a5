#pragma once
// The game's persistent key-value store of ints, floats and strings, on SQLite.
// Every write is committed at once, as its own transaction (WAL journal, synchronous NORMAL), so a
// committed write survives a crash of the game process; nothing needs flushing. Failures never reach
// the game: each is one log line, and a read then gives its default. Game-thread only.
#include <memory>
#include <string>

namespace rt {

class KeyStore {
    struct Private {
        explicit Private() = default;
    };

public:
    struct Db; // the connection and its prepared statements

    // A store file that is not a readable store (not a database, damaged, of another schema) is moved
    // aside to "<path>.corrupt-<n>" (never deleted) with a log line, and the game starts with an empty
    // store at path. A file locked by another process is waited for and retried (a few seconds).
    // When no file store can be had at all, an in-memory store, with a log line, that is not
    // durable(): a caller that asked for a file must not play on as if it had one.
    static std::unique_ptr<KeyStore> open(const std::string& path);
    static std::unique_ptr<KeyStore> inMemory();

    KeyStore(Private, std::unique_ptr<Db> db);
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    // A key holds one type, set by its last write; an absent key, or one of another type, gives def.
    int readInt(const std::string& key, int def = 0);
    float readFloat(const std::string& key, float def = 0.f); // bit-exact, NaN and -0 included
    std::string readString(const std::string& key, std::string def = "");
    void writeInt(const std::string& key, int value);
    void writeFloat(const std::string& key, float value);
    void writeString(const std::string& key, const std::string& value);

    // Whether writes reach a file (false for an in-memory store).
    bool durable() const;

    bool hasKey(const std::string& key);
    void eraseKey(const std::string& key);
    void eraseAll();

private:
    std::unique_ptr<Db> db_;
};

} // namespace rt
