// Sections: the closed type table, writing, reading.
#include "game/foundation/save/save_serializer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/json/json_field.h"

namespace game {
namespace {

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

// --- the closed type table ----------------------------------------------------------------

enum class SaveType {
    // The enumerators index kTypeNames by position, so a new type must take the same place in both
    // lists, ahead of Count, which only sizes the table.
    SaveData,
    Comparer,
    Boolean,
    Int32,
    Int64,
    Single,
    Double,
    String,
    PlayerData,
    IAPData,
    MetaData,
    SkinData,
    SagaData,
    EndlessData,
    TileData,
    TimerObject,
    TimerDictionary,
    Count,
};

// These names are written into the save file and compared exactly on reading, so changing one
// makes files that carry the former name fail as an unknown type. The array length is fixed by
// Count: leaving a name out would still compile and put a null pointer in the last slot.
constexpr std::array<const char*, static_cast<std::size_t>(SaveType::Count)> kTypeNames{
    "KestoGames.SaveSystem.SaveData",
    "System.Collections.Generic.EqualityComparer<System.String>",
    "System.Boolean",
    "System.Int32",
    "System.Int64",
    "System.Single",
    "System.Double",
    "System.String",
    "KestoGames.DataSystem.PlayerData",
    "KestoGames.DataSystem.IAPData",
    "KestoGames.DataSystem.MetaData",
    "KestoGames.DataSystem.SkinData",
    "KestoGames.DataSystem.SagaData",
    "KestoGames.DataSystem.EndlessData",
    "KestoGames.DataSystem.TileData",
    "KestoGames.TimerSystem.TimerObject",
    "System.Collections.Generic.Dictionary<System.String,KestoGames.TimerSystem.TimerObject>",
};

// Count has no name; t must be one of the enumerators before it.
const char* NameOf(SaveType t) {
    return kTypeNames[static_cast<std::size_t>(t)];
}

// The position of the matching name is the enumerator, so the result depends on both lists keeping
// the same order. Case and spacing count, and a name outside the table gives nothing.
std::optional<SaveType> TypeByName(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (name == kTypeNames[i])
            return static_cast<SaveType>(i);
    return std::nullopt;
}

SaveType TypeOf(const SaveValue& value) {
    // This table follows the order of the alternatives in SaveValue: a value with index 1 is an
    // Int32, one with index 6 a PlayerData. Reordering the variant without this table would write
    // values under the wrong type. An entry left out would become the first enumerator, SaveData.
    static constexpr std::array<SaveType, std::variant_size_v<SaveValue>> byIndex{
        SaveType::Boolean, SaveType::Int32,  SaveType::Int64,      SaveType::Single,
        SaveType::Double,  SaveType::String, SaveType::PlayerData, SaveType::TimerDictionary,
    };
    return byIndex[value.index()];
}

// The counters of one player-data group, by field name in declaration order.
template <class G>
struct GroupFields;

// Each use makes one GroupFields specialization with the group's type tag and a table of names and
// member pointers. Writer::Group and Reader::Group walk the same table, so the two directions
// cannot disagree on the counters. Member is a pointer to int, so a field of another type does not
// compile here.
#define KESTO_GROUP(G, TYPE, ...)                         \
    template <>                                           \
    struct GroupFields<G> {                               \
        static constexpr SaveType kType = TYPE;           \
        using Member = int G::*;                          \
        struct Field {                                    \
            const char* name;                             \
            Member member;                                \
        };                                                \
        static constexpr Field kFields[] = {__VA_ARGS__}; \
    };
// The member's own name becomes the JSON key. Renaming the member therefore renames the key, and a
// counter stored under the former name would be ignored on reading.
#define KESTO_FIELD(G, name) \
    { #name, &G::name }

// A counter added to one of these structs has to be listed here too; otherwise it is neither
// written nor read, with no error. The listed order is the order in the file, while reading looks
// fields up by name and accepts them in any order.
KESTO_GROUP(IAPData, SaveType::IAPData, KESTO_FIELD(IAPData, watchAdsCount),
            KESTO_FIELD(IAPData, spendSkipItTicketCount))
KESTO_GROUP(MetaData, SaveType::MetaData, KESTO_FIELD(MetaData, spinWheelCount),
            KESTO_FIELD(MetaData, openChestCount), KESTO_FIELD(MetaData, spinSlotCount),
            KESTO_FIELD(MetaData, getShieldCount))
KESTO_GROUP(SkinData, SaveType::SkinData, KESTO_FIELD(SkinData, basicSkinCount),
            KESTO_FIELD(SkinData, rareSkinCount), KESTO_FIELD(SkinData, epicSkinCount),
            KESTO_FIELD(SkinData, planetSkinCount), KESTO_FIELD(SkinData, rocketSkinCount))
KESTO_GROUP(SagaData, SaveType::SagaData, KESTO_FIELD(SagaData, levelCount),
            KESTO_FIELD(SagaData, collectKestoCount), KESTO_FIELD(SagaData, collectKeyCount),
            KESTO_FIELD(SagaData, hardLevelPlayedCount))
KESTO_GROUP(EndlessData, SaveType::EndlessData, KESTO_FIELD(EndlessData, totalScoreCount),
            KESTO_FIELD(EndlessData, dailyBestCount), KESTO_FIELD(EndlessData, allTimeBestCount),
            KESTO_FIELD(EndlessData, feverModeEnterCount),
            KESTO_FIELD(EndlessData, playEndlessCount))
KESTO_GROUP(TileData, SaveType::TileData, KESTO_FIELD(TileData, iceTileBreakCount),
            KESTO_FIELD(TileData, woodTileBreakCount), KESTO_FIELD(TileData, metalTileBreakCount),
            KESTO_FIELD(TileData, defaultTileBreakCount), KESTO_FIELD(TileData, ironTileBreakCount),
            KESTO_FIELD(TileData, moveableTileBreakCount),
            KESTO_FIELD(TileData, collectLetterCount), KESTO_FIELD(TileData, collectWordCount))

#undef KESTO_FIELD
#undef KESTO_GROUP

// The player-data groups in declaration order, applied to a visitor.
template <class P, class F>
void ForEachGroup(P& data, F&& f) {
    // These strings are the JSON keys of the groups. P is deduced as const when Writer::Record
    // passes its data and as mutable when Reader::Record does, so one list serves both. The order
    // here also decides the order in which the groups take their reference numbers.
    f("iapData", data.iapData);
    f("metaData", data.metaData);
    f("skinData", data.skinData);
    f("sagaData", data.sagaData);
    f("endlessData", data.endlessData);
    f("tileData", data.tileData);
}

// JSON has no NaN or infinity: they travel as these strings.
template <class F>
Json FloatingToJson(F v) {
    // Both special cases must be caught before the number is returned, because the JSON library
    // would dump a non-finite number as null and the value would be lost.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    // Widening a float is exact, so narrowing it again gives the same float, though the text looks
    // longer: 0.1f is written as 0.10000000149011612.
    return static_cast<double>(v);
}

// Reads back what FloatingToJson wrote. Of the strings only the three exact spellings count, so a
// quoted "1.5" is refused; everything else goes to the ordinary number conversion.
template <class F>
bool FloatingFromJson(const Json& j, F& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::numeric_limits<F>::quiet_NaN();
        else if (s == "Infinity")
            out = std::numeric_limits<F>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<F>::infinity();
        else
            return false;
        return true;
    }
    return platform::JsonField::As(j, out);
}

// --- writing ------------------------------------------------------------------------------

class Writer {
  public:
    // Builds the document in the order it will be read, because the numbering depends on it: a
    // type is spelled out at its first use and is a bare number afterwards. The root takes
    // reference number 0 and type number 0, its comparer takes 1 and 1. If the first entry is a
    // bool, its type is "2|System.Boolean", and a second bool has just 2.
    Ordered Root(const SaveData& data) {
        Ordered o = Header(SaveType::SaveData, true);
        o["comparer"] = Header(SaveType::Comparer, true);
        // Every entry of the dictionary is written below, so this count equals the length of the
        // list, which Reader::Entries insists on.
        o["$rlength"] = data.Count();
        Ordered entries = Ordered::array();
        // The map iterates in key order, so equal contents give the same entry order whatever the
        // order of insertion.
        for (const auto& [key, value] : data) {
            Ordered entry = Ordered::object();
            entry["$k"] = key;
            entry["$v"] = ObjectSlot(value);
            entries.push_back(std::move(entry));
        }
        o["$rcontent"] = std::move(entries);
        return o;
    }

  private:
    // Returns "number|name" the first time a type is met in this document and only the number
    // after that. Calls must therefore happen in document order, or a bare number would come
    // before the text that defines it.
    Ordered TypeEntry(SaveType t) {
        auto it = typeNumbers_.find(t);
        if (it != typeNumbers_.end())
            return it->second;
        // Taken before the insertion, so the numbers run 0, 1, 2 without gaps.
        int n = static_cast<int>(typeNumbers_.size());
        typeNumbers_.emplace(t, n);
        return fmt::format("{}|{}", n, NameOf(t));
    }

    // The reference number, and the type entry where the place does not fix the type.
    Ordered Header(SaveType t, bool withType) {
        // The ordered JSON type keeps insertion order, so "$id" and "$type" come first and the
        // caller's fields follow. Calling this before building any child gives the parent the
        // lower reference number.
        Ordered o = Ordered::object();
        o["$id"] = nextId_++;
        if (withType)
            o["$type"] = TypeEntry(t);
        return o;
    }

    // A value whose slot is typed "object": it always carries its type.
    Ordered ObjectSlot(const SaveValue& value) {
        return std::visit(
            [this](const auto& v) -> Ordered {
                using V = std::decay_t<decltype(v)>;
                // Records and timer dictionaries write their own header, with a reference number.
                // The primitives below get only "$type" and "$value" and do not advance nextId_.
                if constexpr (std::is_same_v<V, std::shared_ptr<PlayerData>>) {
                    return Record(*v, true);
                } else if constexpr (std::is_same_v<V, std::shared_ptr<TimerObjectDictionary>>) {
                    return Timers(*v, true);
                } else {
                    Ordered o = Ordered::object();
                    // The value is wrapped in a SaveValue only so that TypeOf can look up its
                    // alternative; a float, for example, comes out as Single.
                    o["$type"] = TypeEntry(TypeOf(SaveValue(v)));
                    // FloatingToJson returns the unordered JSON type, so its result needs an
                    // explicit conversion to the ordered one.
                    if constexpr (std::is_floating_point_v<V>)
                        o["$value"] = Ordered(FloatingToJson(v));
                    else
                        o["$value"] = v;
                    return o;
                }
            },
            value);
    }

    // A missing group becomes a JSON null, which Reader::Group turns back into an empty pointer;
    // it takes no reference number.
    template <class G>
    Ordered Group(const std::shared_ptr<G>& group) {
        if (!group)
            return nullptr;
        // No type entry is needed because the field name in the record already fixes the type.
        // Reader::Group checks one if it is there but does not ask for it.
        Ordered o = Header(GroupFields<G>::kType, false);
        for (const auto& f : GroupFields<G>::kFields)
            o[f.name] = (*group).*(f.member);
        return o;
    }

    Ordered Record(const PlayerData& data, bool withType) {
        Ordered o = Header(SaveType::PlayerData, withType);
        // The groups are numbered after the record itself: with the record at 2 and all six groups
        // present, they take 3 to 8.
        ForEachGroup(data, [&](const char* name, const auto& group) { o[name] = Group(group); });
        return o;
    }

    // The timer's type follows from the dictionary that holds it, so it is left out. These field
    // names must match the ones Reader::Timers looks up.
    Ordered Timer(const TimerObject& t) {
        Ordered o = Header(SaveType::TimerObject, false);
        o["startTime"] = t.startTime;
        o["id"] = t.id;
        o["duration"] = t.duration;
        o["savedRemainingTime"] = t.savedRemainingTime;
        return o;
    }

    Ordered Timers(const TimerObjectDictionary& timers, bool withType) {
        Ordered o = Header(SaveType::TimerDictionary, withType);
        // The comparer carries its type, but Root has already spelled that type out, so here it
        // comes out as a bare number.
        o["comparer"] = Header(SaveType::Comparer, true);
        Ordered entries = Ordered::array();
        for (const auto& [key, timer] : timers) {
            if (!timer)
                continue;  // an empty slot has nothing to keep
            Ordered entry = Ordered::object();
            entry["$k"] = key;
            entry["$v"] = Timer(*timer);
            entries.push_back(std::move(entry));
        }
        // Set after the loop because empty slots are skipped: three slots with one empty give 2.
        // Using the dictionary's own size would give 3, and Reader::Entries would refuse the file
        // for holding fewer entries than it states.
        o["$rlength"] = entries.size();
        o["$rcontent"] = std::move(entries);
        return o;
    }

    // Both members belong to a single document. A second Root call on the same Writer would emit
    // bare numbers for types that its text never defines, so Serialize makes a new Writer each
    // time.
    std::map<SaveType, int> typeNumbers_;
    int nextId_ = 0;
};

// --- reading ------------------------------------------------------------------------------

class Reader {
  public:
    // Set by Fail. Callers return as soon as a step fails, so it holds the first problem found,
    // with the path to it.
    std::string error;

    // Fills out entry by entry, so on failure it may hold part of the file; Deserialize then drops
    // it. Members with names the reader does not look for are ignored.
    bool Root(const Json& j, SaveData& out) {
        if (!j.is_object())
            return Fail("the top level", fmt::format("is {}, not a save dictionary",
                                                     platform::JsonField::TypeName(j)));
        // The root type, the comparer and the entries are checked in the order the writer emits
        // them, because each may define type numbers that later ones refer to.
        if (!Expect(j, SaveType::SaveData, "the top level", true))
            return false;
        if (!Comparer(j, "the top level"))
            return false;
        return Entries(j, "the top level",
                       [&](const std::string& key, const Json& v, const std::string& path) {
                           SaveValue value;
                           if (!ObjectSlot(v, value, path))
                               return false;
                           // Insert refuses a key that is already present, so a repeated key fails
                           // the whole file instead of one value silently winning.
                           if (!out.Insert(key, std::move(value)))
                               return Fail(path, fmt::format("repeats the key \"{}\"", key));
                           return true;
                       });
    }

  private:
    // Returning false lets callers record the message and stop in one statement.
    bool Fail(const std::string& path, const std::string& what) {
        error = fmt::format("{} {}", path, what);
        return false;
    }

    // Resolves a type entry in any of its forms: 3 and "3" refer to a number defined earlier,
    // while "3|System.Int32" defines number 3, or confirms it if it is already known.
    bool Type(const Json& entry, SaveType& out, const std::string& path) {
        int number = -1;
        std::string_view name;
        if (entry.is_number_integer()) {
            number = entry.get<int>();
        } else if (entry.is_string()) {
            const auto& s = entry.get_ref<const std::string&>();
            std::size_t bar = s.find('|');
            // Without a bar, find gives npos and substr takes the whole text as digits.
            std::string_view digits = std::string_view(s).substr(0, bar);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // The end check refuses trailing characters, so "3x|System.Int32" is malformed and not
            // read as 3.
            if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty())
                return Fail(path, fmt::format("has the malformed type entry \"{}\"", s));
            if (bar != std::string::npos)
                name = std::string_view(s).substr(bar + 1);
        } else {
            return Fail(path, "has a type entry that is neither a number nor a text");
        }
        // An empty name means a reference, and it must have been defined earlier in reading order.
        // A text such as "3|" is also taken this way.
        if (name.empty()) {
            auto it = types_.find(number);
            if (it == types_.end())
                return Fail(path, fmt::format("refers to the undefined type number {}", number));
            out = it->second;
            return true;
        }
        std::optional<SaveType> known = TypeByName(name);
        if (!known)
            return Fail(path, fmt::format("has the unknown type \"{}\"", name));
        // emplace leaves an existing entry alone, so repeating the same number with the same name
        // passes, and giving it another name is an error. Two numbers for one type are accepted.
        auto [it, added] = types_.emplace(number, *known);
        if (!added && it->second != *known)
            return Fail(path, fmt::format("redefines type number {} as \"{}\"", number, name));
        out = *known;
        return true;
    }

    // A "$type" where the place fixes the type must name that type; required says whether
    // the place needs one at all.
    bool Expect(const Json& o, SaveType expected, const std::string& path, bool required) {
        if (!CheckId(o, path))
            return false;
        auto it = o.find("$type");
        if (it == o.end())
            return required ? Fail(path,
                                   fmt::format("has no type entry ({} expected)", NameOf(expected)))
                            : true;
        SaveType t{};
        // Resolved even where the type is optional, because this may be the entry that defines a
        // number used further on.
        if (!Type(*it, t, path))
            return false;
        if (t != expected)
            return Fail(path,
                        fmt::format("is a {} where a {} belongs", NameOf(t), NameOf(expected)));
        return true;
    }

    // The reference number may be missing, and its value is not used: only its kind is checked,
    // not its order or uniqueness.
    bool CheckId(const Json& o, const std::string& path) {
        auto it = o.find("$id");
        if (it != o.end() && !it->is_number_integer())
            return Fail(path, "has a reference number that is not an integer");
        return true;
    }

    bool Comparer(const Json& dict, const std::string& path) {
        auto it = dict.find("comparer");
        if (it == dict.end() || it->is_null())
            return true;  // the default comparer
        if (!it->is_object())
            return Fail(path + ".comparer", "is not an object");
        // Nothing of the comparer is kept, but it has to be read: it may define the type number
        // that the comparer of a later timer dictionary refers to.
        return Expect(*it, SaveType::Comparer, path + ".comparer", false);
    }

    // Walks the entry list for both the root and the timer dictionaries. It checks the shape of
    // each entry, then hands key, value and path to onEntry, and stops at the first one that
    // returns false.
    template <class F>
    bool Entries(const Json& dict, const std::string& path, F&& onEntry) {
        auto content = dict.find("$rcontent");
        if (content == dict.end() || !content->is_array())
            return Fail(path, "has no entry list (\"$rcontent\")");
        auto length = dict.find("$rlength");
        // The stated length may be absent, but if present it must match the list, which catches a
        // list that lost or gained entries.
        if (length != dict.end()) {
            // Starts at -1, which no list size equals.
            std::int64_t n = -1;
            if (!platform::JsonField::As(*length, n) ||
                n != static_cast<std::int64_t>(content->size()))
                return Fail(path, fmt::format("says it has {} entries but holds {}", length->dump(),
                                              content->size()));
        }
        for (std::size_t i = 0; i < content->size(); ++i) {
            const Json& entry = (*content)[i];
            // Errors name the position until the key is known, as in the top level[2]; after that
            // the path uses the key, as in the top level["coins"].
            std::string at = fmt::format("{}[{}]", path, i);
            if (!entry.is_object())
                return Fail(at, "is not an entry object");
            auto k = entry.find("$k");
            auto v = entry.find("$v");
            if (k == entry.end() || !k->is_string())
                return Fail(at, "has no text key (\"$k\")");
            if (v == entry.end())
                return Fail(at, "has no value (\"$v\")");
            const auto& key = k->get_ref<const std::string&>();
            if (!onEntry(key, *v, fmt::format("{}[\"{}\"]", path, key)))
                return false;
        }
        return true;
    }

    // The counterpart of Writer::ObjectSlot: the type entry alone decides what is built. On
    // failure out keeps its former value, since each case fills a local first.
    bool ObjectSlot(const Json& v, SaveValue& out, const std::string& path) {
        if (!v.is_object())
            return Fail(path, "is a value without a type entry");
        auto typeEntry = v.find("$type");
        if (typeEntry == v.end())
            return Fail(path, "is a value without a type entry");
        SaveType t{};
        if (!Type(*typeEntry, t, path) || !CheckId(v, path))
            return false;
        switch (t) {
            case SaveType::Boolean:
                return Primitive<bool>(v, out, path);
            case SaveType::Int32:
                return Primitive<int>(v, out, path);
            case SaveType::Int64:
                return Primitive<std::int64_t>(v, out, path);
            case SaveType::Single:
                return Primitive<float>(v, out, path);
            case SaveType::Double:
                return Primitive<double>(v, out, path);
            case SaveType::String:
                return Primitive<std::string>(v, out, path);
            case SaveType::PlayerData: {
                auto data = std::make_shared<PlayerData>();
                if (!Record(v, *data, path))
                    return false;
                out = std::move(data);
                return true;
            }
            case SaveType::TimerDictionary: {
                auto timers = std::make_shared<TimerObjectDictionary>();
                if (!Timers(v, *timers, path))
                    return false;
                out = std::move(timers);
                return true;
            }
            // The remaining types are known by name but exist only inside other values, such as a
            // single group or a timer, so an entry of the dictionary cannot be one.
            default:
                return Fail(path, fmt::format("is a {}, which is not a storable value", NameOf(t)));
        }
    }

    template <class V>
    bool Primitive(const Json& v, SaveValue& out, const std::string& path) {
        auto it = v.find("$value");
        if (it == v.end())
            return Fail(path, "has no \"$value\"");
        V value{};
        bool ok = false;
        // Floating types go through FloatingFromJson so that the strings for NaN and the
        // infinities are understood; for the other types a string gets no such meaning.
        if constexpr (std::is_floating_point_v<V>)
            ok = FloatingFromJson(*it, value);
        else
            ok = platform::JsonField::As(*it, value);
        // The value is still a V after a failed conversion, so TypeOf gives the expected type's
        // name for the message.
        if (!ok)
            return Fail(path, fmt::format("holds {} where its type says {}",
                                          platform::JsonField::TypeName(*it),
                                          NameOf(TypeOf(SaveValue(value)))));
        out = std::move(value);
        return true;
    }

    // A null clears the pointer, and an object replaces it only after every counter has been read.
    // Keys that are not in kFields are ignored.
    template <class G>
    bool Group(const Json& j, std::shared_ptr<G>& out, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_object())
            return Fail(path, fmt::format("is {}, not a record", platform::JsonField::TypeName(j)));
        if (!Expect(j, GroupFields<G>::kType, path, false))
            return false;
        auto group = std::make_shared<G>();
        for (const auto& f : GroupFields<G>::kFields) {
            auto it = j.find(f.name);
            if (it == j.end())
                continue;  // a counter the file lacks starts at 0
            if (!platform::JsonField::As(*it, (*group).*(f.member)))
                return Fail(fmt::format("{}.{}", path, f.name),
                            fmt::format("is {}, not an integer counter",
                                        platform::JsonField::TypeName(*it)));
        }
        out = std::move(group);
        return true;
    }

    bool Record(const Json& j, PlayerData& out, const std::string& path) {
        // The visitor cannot break out of ForEachGroup, so this flag makes the remaining groups do
        // nothing after a failure and keeps the first error from being overwritten.
        bool ok = true;
        ForEachGroup(out, [&](const char* name, auto& group) {
            if (!ok)
                return;
            auto it = j.find(name);
            if (it == j.end())
                return;  // a group the file lacks stays absent
            ok = Group(*it, group, fmt::format("{}.{}", path, name));
        });
        return ok;
    }

    // A missing field leaves out as the new timer has it; only a field that is present and does
    // not convert is an error.
    template <class V>
    bool TimerField(const Json& j, const char* name, V& out, const std::string& path) {
        auto it = j.find(name);
        if (it == j.end())
            return true;
        if (platform::JsonField::As(*it, out))
            return true;
        return Fail(
            fmt::format("{}.{}", path, name),
            fmt::format("is {}, which does not fit the field", platform::JsonField::TypeName(*it)));
    }

    // The dictionary's own type and reference number were already checked by ObjectSlot, so
    // reading starts at the comparer.
    bool Timers(const Json& dict, TimerObjectDictionary& out, const std::string& path) {
        if (!Comparer(dict, path))
            return false;
        return Entries(
            dict, path, [&](const std::string& key, const Json& v, const std::string& at) {
                // A null is refused here as well; the writer does not produce one, because it
                // skips empty slots.
                if (!v.is_object())
                    return Fail(
                        at, fmt::format("is {}, not a timer", platform::JsonField::TypeName(v)));
                if (!Expect(v, SaveType::TimerObject, at, false))
                    return false;
                auto timer = std::make_shared<TimerObject>();
                if (!TimerField(v, "startTime", timer->startTime, at) ||
                    !TimerField(v, "id", timer->id, at) ||
                    !TimerField(v, "duration", timer->duration, at) ||
                    !TimerField(v, "savedRemainingTime", timer->savedRemainingTime, at))
                    return false;
                if (!out.emplace(key, std::move(timer)).second)
                    return Fail(at, fmt::format("repeats the key \"{}\"", key));
                return true;
            });
    }

    // Type numbers defined so far in this document. They mean nothing in another text, so each
    // Deserialize call uses its own Reader.
    std::map<int, SaveType> types_;
};

}  // namespace

const char* SaveTypeName(const SaveValue& value) {
    return NameOf(TypeOf(value));
}

std::string SaveSerializer::Serialize(const SaveData& data) {
    Writer writer;
    // Indents with one tab per level and leaves non-ASCII characters as they are. With the replace
    // handler, invalid UTF-8 in a stored string becomes the replacement character; the default
    // handler would throw and the save would fail.
    return writer.Root(data).dump(1, '\t', false, Ordered::error_handler_t::replace);
}

std::optional<SaveData> SaveSerializer::Deserialize(std::string_view text, std::string& error) {
    // The limits apply before anything is interpreted. The depth of 32 leaves ample room: a timer
    // inside a dictionary entry, the deepest value the writer makes, is the seventh nested
    // container.
    platform::JsonParseResult parsed = platform::Json::Parse(text, Limits());
    if (!parsed) {
        error = parsed.error;
        return std::nullopt;
    }
    Reader reader;
    SaveData data;
    if (!reader.Root(parsed.value, data)) {
        error = std::move(reader.error);
        return std::nullopt;
    }
    return data;
}

}  // namespace game
