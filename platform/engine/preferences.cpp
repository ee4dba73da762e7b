/*
 * Keeps one PreferenceStore for the whole process and forwards the static calls to it. Open()
 * fills the slot and records the calling thread, and the forwarding methods reach the store
 * through Store(), which asserts that it is open and that the caller is that thread. Close()
 * empties the slot, after which Open() may be called again.
 */
#include "platform/engine/preferences.h"

#include <cassert>
#include <optional>
#include <thread>

namespace engine {
namespace {

// The owner is meaningful only while the store is present; Open() sets both.
struct Global {
    std::optional<PreferenceStore> store;
    std::thread::id owner;
};

Global& TheGlobal() {
    // Built on first use, so it does not depend on the initialization order of other translation
    // units.
    static Global global;
    return global;
}

PreferenceStore& Store() {
    Global& global = TheGlobal();
    assert(global.store && "Preferences used before Preferences::Open (or after Close)");
    assert(global.owner == std::this_thread::get_id() &&
           "Preferences used off the main thread: post the work to the MainThreadQueue");
    return *global.store;
}

}  // namespace

Result<std::filesystem::path> Preferences::Open(const std::filesystem::path& dataDirectory) {
    Global& global = TheGlobal();
    assert(!global.store && "Preferences::Open called twice: Close() the open store first");
    Result<PreferenceStore> opened = PreferenceStore::Open(dataDirectory);
    // On failure the slot stays empty, so IsOpen() remains false and Open() can be retried.
    if (!opened) return Error{opened.error()};
    global.store.emplace(std::move(opened).value());
    global.owner = std::this_thread::get_id();
    return global.store->File();
}

bool Preferences::Close() {
    std::optional<PreferenceStore>& store = TheGlobal().store;
    // Saves explicitly because the store's destructor discards the result of its own Save(). After
    // a success that second Save() finds nothing pending and returns at once.
    const bool saved = !store || store->Save();
    store.reset();
    return saved;
}

bool Preferences::IsOpen() {
    // Looks at the slot directly, since Store() would assert in the very case this is meant to
    // report.
    return TheGlobal().store.has_value();
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
    Store().DeleteAll();
}
std::uint64_t Preferences::Erasures() {
    return Store().Erasures();
}
bool Preferences::Save() {
    return Store().Save();
}
std::map<std::string, PreferenceValue> Preferences::WrittenKeys() {
    return Store().WrittenKeys();
}
std::map<std::string, PreferenceValue> Preferences::AllKeys() {
    return Store().AllKeys();
}
std::vector<std::string> Preferences::UnsavedKeys() {
    return Store().UnsavedKeys();
}

}  // namespace engine
