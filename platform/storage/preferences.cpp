/*
 * Static access to the preferences of the current world. A call looks up the PreferencesStore
 * service of World::Current() and forwards its arguments unchanged; the values, the dirty state
 * and the file handling live in that store.
 */
#include "platform/storage/preferences.h"

#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"

namespace platform {

// Looked up on every call and not cached, so that once another world becomes current the calls
// reach that world's store.
PreferencesStore& Preferences::Store() {
    return World::Current().Service<PreferencesStore>();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) {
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
bool Preferences::Save() {
    return Store().Save();
}

}  // namespace platform
