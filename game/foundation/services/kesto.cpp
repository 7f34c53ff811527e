/*
 * Keeps the service entries and the settings cache together in one per-world Registry, the state
 * behind the templates of the header. Entries are weak handles, so a destroyed service reads as
 * null. Find drops such an entry when it meets one, while Registered merely skips it.
 */
#include "game/foundation/services/kesto.h"

#include <unordered_map>

#include "game/foundation/services/world_static.h"

namespace game {
namespace {

struct Registry {
    std::unordered_map<std::type_index, platform::Ref<platform::Component>> services;
    std::shared_ptr<KestoSettings> settings;
};

}  // namespace

platform::Component* Kesto::Find(std::type_index type) {
    Registry* registry = WorldStatic<Registry>::TryGet();
    if (!registry)
        return nullptr;
    auto it = registry->services.find(type);
    if (it == registry->services.end())
        return nullptr;
    platform::Component* c = it->second.Get();
    if (!c)
        registry->services.erase(it);
    return c;
}

// Overwrites whatever the type held; the refusal of duplicates lies in AddService, which calls
// Find first.
void Kesto::Add(std::type_index type, platform::Component* service) {
    WorldStatic<Registry>::Get().services[type] = platform::Ref<platform::Component>(service);
}

std::vector<platform::Component*> Kesto::Registered() {
    std::vector<platform::Component*> live;
    if (Registry* registry = WorldStatic<Registry>::TryGet())
        for (auto& [type, service] : registry->services)
            if (platform::Component* c = service.Get())
                live.push_back(c);
    return live;
}

void Kesto::Remove(std::type_index type, const platform::Component* service) {
    Registry* registry = WorldStatic<Registry>::TryGet();
    if (!registry)
        return;
    auto it = registry->services.find(type);
    if (it == registry->services.end())
        return;
    platform::Component* held = it->second.Get();
    // A refused duplicate also gets here from its OnDestroy, since Init marks it started before
    // registering; held is then the other instance and stays.
    if (!held || held == service)
        registry->services.erase(it);
}

// The reference points into the registry, so copy the pointer to keep it past Reset.
const std::shared_ptr<KestoSettings>& Kesto::Settings() {
    std::shared_ptr<KestoSettings>& cached = WorldStatic<Registry>::Get().settings;
    if (!cached)
        cached = KestoSettings::Load();
    return cached;
}

void Kesto::Reset() {
    WorldStatic<Registry>::Reset();
}

}  // namespace game
