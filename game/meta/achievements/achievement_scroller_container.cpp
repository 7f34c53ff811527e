/*
 * Feeds the achievement list from the service and finishes claims outside the cards' own code. The
 * list asks for the count, the height and then each card, and every answer is looked up afresh in
 * the service's combined order. Ended claims wait in a queue that Update empties.
 */
#include "game/meta/achievements/achievement_scroller_container.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/achievements/achievement_card.h"
#include "game/meta/achievements/achievement_service.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"

namespace game {
namespace {

// The Ref is copied into the routine, and checked after the wait because the popup may be
// destroyed during that frame.
platform::Routine CRScrollToTop(platform::Ref<AchievementScrollerContainer> self) {
    platform::WaitAwaiter frame = platform::Tasks::NextFrame();
    co_await frame;
    if (self && self->scroller)
        self->scroller->SetScrollPosition(0);
}

}  // namespace

platform::Ref<AchievementService> AchievementScrollerContainer::Service() {
    // Looked up on first use, and again if the Ref has become empty.
    if (!_achievementService)
        _achievementService = Kesto::GetService<AchievementService>();
    return _achievementService;
}

void AchievementScrollerContainer::Initialize() {
    if (!scroller) {
        platform::Log::Error("AchievementScrollerContainer: there is no list to feed");
        return;
    }
    // The source must be set before the reload, which asks it for the cards.
    scroller->SetDataSource(this);
    ReloadData();
    platform::Routines::Start(this,
                              CRScrollToTop(platform::Ref<AchievementScrollerContainer>(this)));
}

void AchievementScrollerContainer::ReloadData() {
    if (scroller)
        scroller->ReloadData();
}

void AchievementScrollerContainer::QueueFlowCompleted(std::shared_ptr<AchievementBase> a) {
    flowsToComplete.push_back(std::move(a));
}

void AchievementScrollerContainer::Update() {
    // The queue is moved out before it runs, so a claim queued by FlowCompleted waits for the next
    // Update and does not disturb this loop.
    std::vector<std::shared_ptr<AchievementBase>> due = std::move(flowsToComplete);
    flowsToComplete.clear();
    for (const std::shared_ptr<AchievementBase>& a : due)
        a->FlowCompleted();
}

int AchievementScrollerContainer::GetNumberOfCells(platform::RecyclingList&) {
    platform::Ref<AchievementService> service = Service();
    return service ? static_cast<int>(service->CombineAchievements().size()) : 0;
}

float AchievementScrollerContainer::GetCellViewSize(platform::RecyclingList&, int) {
    return cardHeight;
}

platform::RecyclingCell* AchievementScrollerContainer::GetCellView(platform::RecyclingList& list,
                                                                   int dataIndex, int) {
    platform::Ref<AchievementService> service = Service();
    if (!service || !achievementCard)
        return nullptr;
    std::vector<std::shared_ptr<AchievementBase>> shown = service->CombineAchievements();
    // The list may ask with an index from before the achievements changed, so it is checked
    // against the current count.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(shown.size()))
        return nullptr;
    // The cell may be a reused one, so Initialize must bind it to its achievement each time.
    auto* card = dynamic_cast<AchievementCard*>(list.GetCellView(achievementCard));
    if (card)
        card->Initialize(this, shown[static_cast<std::size_t>(dataIndex)]);
    return card;
}

}  // namespace game
