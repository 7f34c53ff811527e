// Test support for the economy's screen tests: the three currencies, their wallets, a
// design-size canvas with the panel registry and the canvas the pieces fly in.
#pragma once

#include <memory>

#include "game/meta/economy/currency_counter_view.h"
#include "game/meta/economy/currency_panel_handler.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/key_panel_handler.h"
#include "game/ui/panels/panel_service.h"
#include "platform/ui/ui_test_fixture.h"

namespace game::testing {

// Sets what the counters and flights need and leaves the formatting members at their defaults.
inline std::shared_ptr<CurrencyScriptable> MakeCurrency(const char* key, const char* icon,
                                                        const char* piece, double perPoint,
                                                        std::uint32_t maxPieces) {
    auto c = std::make_shared<CurrencyScriptable>();
    c->key = key;
    c->icon = icon;
    c->kestoPiece = piece;
    c->kestoPerPoint = perPoint;
    c->maxKestoAmount = maxPieces;
    return c;
}

// Builds the scene the economy screens need and offers helpers to add counters and key rows to it.
// The currency definitions come first, then the service, then the canvases; the wallet pointers
// are taken last.
class EconomyUiTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        // The order must match the service's index constants. The last two numbers are the value
        // per piece and the piece limit: by PieceCount, five keys would fly as 3 pieces, since 5 /
        // 1 exceeds the limit.
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            MakeCurrency("Gem", "gem", "GemFlowPiece", 10, 50),
            MakeCurrency("Key", "key", "KeyFlowPiece", 1, 3),
            MakeCurrency("SkipItTicket", "ticket", "TicketFlowPiece", 1, 5)};
        world().BeginConstruction();
        currencies = platform::GameObject::Create("Services")->AddComponent<CurrencyService>();
        canvas = MakeCanvas("Canvas", 0.5f);
        canvas->gameObject()->AddComponent<PanelService>();
        BuildCurrencyCanvas();
        world().EndConstruction();
        // Looked up once construction has ended, when the wallets exist. The service owns them.
        gems = currencies->GetCurrency(CurrencyService::Gems);
        keys = currencies->GetCurrency(CurrencyService::Keys);
    }

    // The index is not checked, so it has to be 0, 1 or 2 with the list from SetUp.
    std::shared_ptr<const CurrencyScriptable> Asset(int index) const {
        return Kesto::Settings()
            ->Section<CurrencySection>()
            .currencyScriptables[static_cast<std::size_t>(index)];
    }
    CurrencyPanelHandler* Counter(int index, platform::Vector2 position = {0, 0}) {
        // The counter is built whole inside the bracket, as in SetUp, and handed out only after
        // construction has ended.
        world().BeginConstruction();
        auto* counter =
            BuildCurrencyCounter(canvas->transform(), Asset(index), position, {0.5f, 0.5f});
        world().EndConstruction();
        return counter;
    }
    KeyPanelHandler* KeyRow(int slots = 3) {
        world().BeginConstruction();
        auto* row = BuildKeyRow(canvas->transform(), Asset(CurrencyService::Keys), {0, -300},
                                {0.5f, 0.5f}, slots);
        world().EndConstruction();
        return row;
    }
    // Appears and lets the appear run to its end.
    void Show(BasePanel* panel) {
        panel->Appear();
        // Moves the test clock on by a tenth of a second, so that callers can check the settled
        // panel.
        tw.StepSeconds(0.1);
    }

    // Null until SetUp has run; plain pointers that this fixture does not delete.
    CurrencyService* currencies = nullptr;
    platform::Canvas* canvas = nullptr;
    KestoCurrency* gems = nullptr;
    KestoCurrency* keys = nullptr;
};

}  // namespace game::testing
