/*
 * Keeps one non-owning offer pointer per world, null while no offer service is registered.
 */
#include "game/gameplay/run/i_second_chance_offer.h"

#include "game/foundation/services/world_static.h"

namespace game {
namespace {
struct OfferSlot {
    ISecondChanceOffer* offer = nullptr;
};
}  // namespace

ISecondChanceOffer* ISecondChanceOffer::Current() {
    OfferSlot* slot = WorldStatic<OfferSlot>::TryGet();
    return slot ? slot->offer : nullptr;
}

void ISecondChanceOffer::Register(ISecondChanceOffer* offer) {
    WorldStatic<OfferSlot>::Get().offer = offer;
}

void ISecondChanceOffer::Unregister(ISecondChanceOffer* offer) {
    // An offer that was already replaced changes nothing here; only the current one empties the
    // slot.
    if (OfferSlot* slot = WorldStatic<OfferSlot>::TryGet(); slot && slot->offer == offer)
        slot->offer = nullptr;
}

}  // namespace game
