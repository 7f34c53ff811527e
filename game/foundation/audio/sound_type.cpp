/*
 * Builds the list of sound names the picker offers, pairing each value with a label that carries
 * its table's name. Callers share one list by reference.
 */
#include "game/foundation/audio/sound_type.h"

#include <string>

namespace game {
namespace {

// Both views are copied into owned strings: "Common" and "Fail" give the label "Common/Fail" and
// the value "Fail".
TypeConstant Entry(std::string_view table, std::string_view value) {
    return {std::string(table) + "/" + std::string(value), std::string(value)};
}

}  // namespace

const std::vector<TypeConstant>& SoundType::Entries() {
    using C = Common;
    // Built on the first call only. A constant added to the header appears in the picker only once
    // it is listed here too.
    static const std::vector<TypeConstant> kEntries = {
        Entry("Common", C::ButtonDown),     Entry("Common", C::ButtonUp),
        Entry("Common", C::ButtonTap),      Entry("Common", C::ButtonInactive),
        Entry("Common", C::ButtonEnabled),  Entry("Common", C::ButtonDisabled),
        Entry("Common", C::ButtonTick),     Entry("Common", C::PopupAppear),
        Entry("Common", C::PopupDisappear), Entry("Common", C::Confetti),
        Entry("Common", C::Swoosh),         Entry("Common", C::KestoSpawn),
        Entry("Common", C::KestoReach),     Entry("Common", C::Unlock),
        Entry("Common", C::CollectKey),     Entry("Common", C::Fail),
        Entry("Common", C::ChestOpen),      Entry("Common", C::StandardTap),
    };
    return kEntries;
}
}  // namespace game
