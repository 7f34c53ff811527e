/*
 * Hands out random rivals and flags through static calls that work on one registered component.
 * Awake repairs the lists in place and only then registers the component, so the static calls read
 * checked data. GetActorData narrows down from country to list to name and passes the name through
 * RandomizeCases. With no manager registered the static look-ups still return a value, a nameless
 * country or a default flag.
 */
#include "game/meta/meta_ui/name_manager.h"

#include <cctype>

#include "game/foundation/services/world_static.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace game {
namespace {

// Part of the key of the stored reference: another WorldStatic of the same type with its own tag
// gets a separate slot.
struct InstanceTag {};

// Returns a reference to the slot itself, so Awake and OnDestroy can assign through it.
platform::Ref<NameManager>& Current() {
    return WorldStatic<platform::Ref<NameManager>, InstanceTag>::Get();
}

// The result points into the list, so it holds only while that list is neither changed nor
// destroyed; an empty list gives null.
template <class T>
const T* Pick(const std::vector<T>& list) {
    if (list.empty())
        return nullptr;
    // Relies on Range leaving out its upper end: five entries must give 0 to 4.
    return &list[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

NameManager* NameManager::Instance() {
    return Current().Get();
}

void NameManager::Awake() {
    Validate();
    Current() = this;
}

// A later manager may have taken the slot, and destroying the older one must not unregister it.
void NameManager::OnDestroy() {
    if (Current().Get() == this)
        Current() = nullptr;
}

// Lists without names are dropped; a country left with none borrows the rest of the
// world's lists, so every pick finds a name.
void NameManager::Validate() {
    // The last pass is needed because removing blank names can empty a list: {"", "Ana"} becomes
    // {"Ana"}, while {""} goes altogether.
    auto clean = [](Country& c) {
        std::erase_if(c.Names, [](const Usernames& u) { return u.Names.empty(); });
        for (Usernames& u : c.Names)
            std::erase_if(u.Names, [](const std::string& n) { return n.empty(); });
        std::erase_if(c.Names, [](const Usernames& u) { return u.Names.empty(); });
    };
    // Must be repaired before the loop below, since countries copy their missing names and flag
    // from it.
    clean(restOfWorld);
    if (!restOfWorld.HasNames()) {
        platform::Log::Error("[NameManager] The rest of the world has no names; rivals are \"" +
                             std::string(kFallbackName) + "\".");
        restOfWorld.Names = {Usernames{{kFallbackName}}};
    }
    for (Country& c : countries) {
        clean(c);
        if (!c.HasNames()) {
            platform::Log::Error("[NameManager] The country \"" + c.Code +
                                 "\" has no names; it takes the rest of the world's.");
            c.Names = restOfWorld.Names;
        }
        if (c.Flag.IsEmpty()) {
            platform::Log::Warning("[NameManager] The country \"" + c.Code +
                                   "\" has no flag; it shows the rest of the world's.");
            c.Flag = restOfWorld.Flag;
        }
    }
}

ActorData NameManager::GetActorData() {
    NameManager* manager = Instance();
    if (!manager) {
        platform::Log::Error("[NameManager] There is no name manager in the scene.");
        return {"", "", {}, kFallbackName};
    }
    const Country* country = Pick(manager->countries);
    if (!country)
        country = &manager->restOfWorld;
    const Usernames* list = Pick(country->Names);
    const std::string* name = list ? Pick(list->Names) : nullptr;
    return {country->Code, country->Name, country->Flag,
            RandomizeCases(name ? *name : std::string(kFallbackName))};
}

// A single roll picks the style: 0.45 fails the first test, passes the second and gives upper
// case. If rolls are even over 0 to 1, about one name in ten alternates.
std::string NameManager::RandomizeCases(std::string_view name) {
    const float r = platform::Random::value();
    std::string out(name);
    if (r <= 0.3f)
        return out;
    if (r <= 0.6f) {
        // The cast to unsigned char matters: toupper and tolower are undefined for negative
        // values, which a plain char can hold for non-ASCII bytes.
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }
    if (r <= 0.9f) {
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }
    return AlternateCases(name);
}

std::string NameManager::AlternateCases(std::string_view name) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(i % 2 == 0 ? std::tolower(c) : std::toupper(c));
    }
    return out;
}

// The match is case-sensitive, and an unknown code gets the rest of the world's flag.
FlagLook NameManager::GetFlagByCountryCode(std::string_view countryCode) {
    NameManager* manager = Instance();
    if (!manager)
        return {};
    for (const Country& c : manager->countries)
        if (c.Code == countryCode)
            return c.Flag;
    return manager->restOfWorld.Flag;
}

}  // namespace game
