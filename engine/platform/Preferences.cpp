/*
 * Keeps the preferences as one JSON object in memory and writes it to a file with a delay. Every
 * access goes through WithStore, which takes the lock and loads the file when the path has
 * changed. A change sets a save time, which SaveWhenDue checks and Save clears.
 */
#include "engine/platform/Preferences.h"

#include <mutex>

#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "runtime/Clock.h"
#include "runtime/Immortal.h"
#include "runtime/io/File.h"
#include "runtime/json/Json.h"
#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

constexpr double kSaveDelaySeconds = 1;
constexpr int kOwnerOnly = 0600;

struct Store {
    /// Recursive because a listener of the console may read a preference while a failure is being logged.
    std::recursive_mutex mutex;
    std::string path;
    Json values = Json::Object();
    std::optional<double> saveTime;

    // A missing file leaves the store empty. So does a damaged one, since values is assigned only
    // after parsing succeeds; the file is renamed so that the next save does not overwrite it.
    void Load() {
        values = Json::Object();
        saveTime.reset();
        if (!FileExists(path)) return;
        try {
            values = Json::Object(Json::Parse(ReadTextFile(path)).Members());
        } catch (const Exception& error) {
            Console::Error(
                Format("The preferences in {0} are damaged and have been set aside: {1}", path, error.TypeName()));
            Guarded([this] { RenameFile(path, path + ".damaged"); });
        }
    }

    void Changed() {
        // Later changes do not move the time, so steady writing cannot put off the save: changes
        // at 10.0 and 10.9 are both due at 11.0.
        if (!saveTime) saveTime = Clock::Seconds() + kSaveDelaySeconds;
    }
};

Store& TheStore() {
    static Immortal<Store> store;
    return *store;
}

auto WithStore(auto&& use) {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    // Loading discards changes not yet saved for the earlier path, so Save must run before
    // preferencesPath changes if they are to be kept.
    if (const std::string& path = Application::Get().preferencesPath; path != store.path) {
        store.path = path;
        store.Load();
    }
    return use(store);
}

Json Read(const std::string& key) {
    return WithStore([&](Store& store) { return store.values[key]; });
}

void Write(const std::string& key, const Json& value) {
    WithStore([&](Store& store) {
        store.values.Set(key, value);
        store.Changed();
    });
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json value = Read(key);
    return value.IsInteger() ? static_cast<int>(value.AsInt64()) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json value = Read(key);
    // A number stored as an integer is not converted and gives the fallback.
    return value.GetKind() == Json::Kind::Real ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json value = Read(key);
    return value.IsText() ? value.AsText() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Write(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Write(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

bool Preferences::HasKey(const std::string& key) {
    return !Read(key).IsNull();
}

void Preferences::DeleteKey(const std::string& key) {
    WithStore([&](Store& store) {
        // Removing a key that is absent schedules no save.
        if (store.values.Members().Remove(key)) store.Changed();
    });
}

void Preferences::DeleteAll() {
    WithStore([](Store& store) {
        store.values = Json::Object();
        store.Changed();
    });
}

void Preferences::Save() {
    WithStore([](Store& store) {
        // Does nothing when no change is waiting. Without a path the request is dropped and the
        // values stay in memory.
        if (!std::exchange(store.saveTime, std::nullopt) || store.path.empty()) return;
        // A failed write sets a new save time, so it is tried again a second later.
        if (!Guarded([&] { WriteAtomically(store.path, store.values.Dump(2), kOwnerOnly); })) store.Changed();
    });
}

void Preferences::SaveWhenDue() {
    // The lock is released before Save, which checks the save time again in case another thread
    // has saved meanwhile.
    if (WithStore([](Store& store) { return store.saveTime && store.saveTime <= Clock::Seconds(); })) Save();
}

}  // namespace qz::engine
