/*
 * Ties a row of key images to one wallet from PreAppear until PreDisappear or OnDisable. A plain
 * change of the balance arrives through the wallet's custom event and repaints the slots at once.
 * A flight arrives through the handler the row registers, sends pieces towards the icon, and
 * repaints as a piece lands. Both paths end in SetImages, which works on a whole number of keys.
 * The moving-key flag and the feature gate sit in WorldStatic state shared by the rows, not in the
 * row itself.
 */
#include "game/meta/economy/key_panel_handler.h"

#include <cmath>

#include "game/foundation/extensions/scene_object_extensions.h"
#include "game/foundation/services/world_static.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "platform/ui/image.h"

namespace game {

namespace {
struct KeyRowState {
    bool hasMovingKey = false;
    KeyPanelHandler::FeatureGate featureGate;
};
KeyRowState& State() {
    return WorldStatic<KeyRowState>::Get();
}
}  // namespace

void KeyPanelHandler::SetFeatureGate(FeatureGate gate) {
    State().featureGate = std::move(gate);
}
bool KeyPanelHandler::HasMovingKey() {
    return State().hasMovingKey;
}

// The raw wallet pointer is handed out only while the service reference still holds, so callers
// must expect null, during teardown as well as before the first PreAppear.
KestoCurrency* KeyPanelHandler::Currency() const {
    return service ? currency : nullptr;
}

KestoFlowHandler* KeyPanelHandler::FlowHandler() {
    if (!flowHandler)
        flowHandler = platform::Ref<KestoFlowHandler>(
            SceneObjectExtensions::GetOrAddComponent<KestoFlowHandler>(gameObject()));
    return flowHandler.Get();
}

// The shared flag is cleared on every enable, but the gate is asked on the first one only. A gate
// set after that has no effect on this row.
void KeyPanelHandler::OnEnable() {
    State().hasMovingKey = false;
    if (isInitialized)
        return;
    isInitialized = true;
    const FeatureGate& gate = State().featureGate;
    if (gate && !gate("chest"))
        transform()->SetLocalScale({0, 0, 0});  // hidden for the life of the row
}

void KeyPanelHandler::OnDestroy() {
    // TryGet may return null, and then there is no flag to clear.
    if (KeyRowState* state = WorldStatic<KeyRowState>::TryGet())
        state->hasMovingKey = false;
    BasePanel::OnDestroy();
}

void KeyPanelHandler::PreAppear() {
    BasePanel::PreAppear();
    // The lookup is repeated on each PreAppear until the service is found.
    if (!service) {
        service = Kesto::GetService<CurrencyService>();
        currency = service && currencyScriptable ? service->GetCurrency(currencyScriptable.get())
                                                 : nullptr;
    }
    KestoCurrency* wallet = Currency();
    // Keeps a second PreAppear without a hide in between from wiring the row twice.
    if (!wallet || isSubscribed)
        return;
    isSubscribed = true;
    KestoFlowHandler* flow = FlowHandler();
    reachConnection = flow->OnKestoReach().Connect([this](double value) { OnKestoReach(value); });
    flow->SetKestoPiece(KestoFlowPiece::TemplateFor(*wallet->Scriptable()));
    // The event reports later changes only, so the balance already stored is painted here.
    Redraw();
    customConnection = wallet->OnCustomCurrencyUpdate().Connect(
        [this](double value) { SetImages(static_cast<int>(std::trunc(value))); });
    if (currencyIcon && !wallet->Scriptable()->icon.empty()) {
        // Fitted to the rectangle the layout gave it rather than at the atlas's size,
        // which is larger than a counter.
        currencyIcon->SetSprite(wallet->Scriptable()->icon);
        currencyIcon->SetPreserveAspect(true);
    }
    if (currencyScriptable->willTrackKestoFlow)
        flowToken = wallet->SetKestoFlowHandler(
            [this](double delta, platform::Vector2 senderPos, std::function<void()> onComplete,
                   std::shared_ptr<DistortedMovementSettings> settings, std::uint32_t pieces) {
                OnKestoFlow(delta, senderPos, std::move(onComplete), std::move(settings), pieces);
            });
}

void KeyPanelHandler::PreDisappear() {
    // The wallet stored a real flight's change when it started, so dropping the pieces loses only
    // the animation. The next PreAppear paints the full balance.
    if (State().hasMovingKey) {
        FlowHandler()->DestroyActiveItem();
        State().hasMovingKey = false;
    }
    BasePanel::PreDisappear();
    Unsubscribe();
}

void KeyPanelHandler::OnDisable() {
    Unsubscribe();
}

// Reached from both PreDisappear and OnDisable; the flag turns the second call into a no-op. The
// connections are cut even when the wallet is gone.
void KeyPanelHandler::Unsubscribe() {
    if (!isSubscribed)
        return;
    isSubscribed = false;
    if (KestoCurrency* wallet = Currency())
        wallet->RemoveKestoFlowHandler(flowToken);
    customConnection.Disconnect();
    reachConnection.Disconnect();
    flowToken = 0;
}

// With three slots, an amount of 2 lights slots 0 and 1, 5 lights all three, and 0 or less lights
// none. An empty slot is skipped but keeps its index.
void KeyPanelHandler::SetImages(int amount) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i])
            continue;
        const bool on = static_cast<int>(i) < amount;
        keys[i]->SetSprite(on ? keyOn : keyOff);
        keys[i]->SetColor(on ? keyOnColor : keyOffColor);
    }
}

void KeyPanelHandler::Redraw() {
    if (KestoCurrency* wallet = Currency())
        SetImages(static_cast<int>(std::trunc(wallet->Currency())));
}

void KeyPanelHandler::OnKestoFlow(double delta, platform::Vector2 senderPos,
                                  std::function<void()> onComplete,
                                  std::shared_ptr<DistortedMovementSettings> settings,
                                  std::uint32_t kestoFlowOverride) {
    State().hasMovingKey = true;
    KestoFlowHandler* flow = FlowHandler();
    const platform::Transform* target = currencyIcon ? currencyIcon->transform() : transform();
    // A positive override fixes the number of pieces; 0 leaves it to the currency's kestoPerPoint
    // and maxKestoAmount.
    if (kestoFlowOverride > 0) {
        flow->SpawnKestoFlow(delta, kestoFlowOverride, senderPos, target, std::move(settings),
                             std::move(onComplete));
    } else {
        flow->SpawnKestoFlow(delta, currencyScriptable->kestoPerPoint,
                             currencyScriptable->maxKestoAmount, senderPos, target,
                             std::move(settings), std::move(onComplete));
    }
}

void KeyPanelHandler::OnKestoReach(double value) {
    KestoCurrency* wallet = Currency();
    if (!wallet)
        return;
    wallet->ShowPieceArrival(value);
    State().hasMovingKey = false;
    // Painted from the stored balance, not from value, because landing a piece stores nothing.
    Redraw();
}

}  // namespace game
