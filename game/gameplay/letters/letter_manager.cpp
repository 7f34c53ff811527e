/*
 * Keeps the player's place in the word list and turns collected letters into gem prizes.
 * LetterCollected advances the letter, and on the last one draws a prize, stores it as pending and
 * moves to the next word. The result goes to the letter panel, or the prize is paid directly when
 * there is no panel. Indexes are written through the data service, while the pending prize lives
 * in the preferences.
 */
#include "game/gameplay/letters/letter_manager.h"

#include "game/foundation/app/developer_build.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/letters/letter_panel.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/di/container.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"

namespace game {

void LetterManager::Inject(platform::Container& container) {
    endlessLevelConfigs = container.TryResolve<EndlessLevelConfigs>();
}

// Callers test the result for null; without the service, progress starts at zero and is not saved.
DataService* LetterManager::Data() {
    return Kesto::GetService<DataService>().Get();
}

void LetterManager::Start() {
    Load();
    // A prize whose panel was stopped (the scene reloaded while it showed) is not lost.
    if (PendingPrize() > 0)
        PayPendingPrize({0, 0}, 0);
}

// Runs once, from Start or from the first getter that needs a word, so it does not matter which
// comes first. Configs set after that do not change the word list.
void LetterManager::Load() {
    if (loaded)
        return;
    loaded = true;
    DataService* data = Data();
    wordIndex = data ? data->CollectWordIndex() : 0;
    letterIndex = data ? data->CollectLetterIndex() : 0;
    wordList.clear();
    if (endlessLevelConfigs)
        for (std::string& w : endlessLevelConfigs->Data().WordList())
            if (!w.empty())
                wordList.push_back(std::move(w));
    if (wordList.empty())
        platform::Log::Warning("[Kesto/LetterManager]: the word list is empty; letters are off");
    // A negative index could give a negative remainder in FetchWord and, once cast, a huge
    // subscript.
    if (wordIndex < 0)
        wordIndex = 0;
    FetchWord();
}

void LetterManager::FetchWord() {
    if (wordList.empty()) {
        word.clear();
        wordLength = 0;
        letterIndex = 0;
        return;
    }
    const int count = static_cast<int>(wordList.size());
    // Only the lookup wraps, not the stored index: with 3 words, index 4 gives 4 % 3 = 1, the
    // second word.
    word = wordList[static_cast<std::size_t>(wordIndex % count)];
    wordLength = static_cast<int>(word.size());
    // The list changed under a stored index: the word starts again.
    if (letterIndex < 0 || letterIndex >= wordLength) {
        letterIndex = 0;
        if (DataService* data = Data())
            data->SetCollectLetterIndex(0);
    }
}

bool LetterManager::HasWords() {
    Load();
    return !wordList.empty();
}

char LetterManager::GetLetter() {
    Load();
    return word.empty() ? ' ' : word[static_cast<std::size_t>(letterIndex)];
}

const std::string& LetterManager::GetWord() {
    Load();
    return word;
}

void LetterManager::LetterCollected() {
    if (!HasWords())
        return;
    // Copied first, because CompleteWord replaces the word the panel still has to show.
    const std::string collectedWord = word;
    const int collected = letterIndex;
    int prize = 0;
    ++letterIndex;
    if (letterIndex == wordLength) {
        // Zeroed before CompleteWord, since FetchWord keeps an index that fits: after a 4-letter
        // word, a 6-letter one would otherwise begin at its fifth letter.
        letterIndex = 0;
        prize = 25 * platform::Random::Range(1, 4);
        // Added to what is still unpaid: 50 pending and 75 drawn are stored as 125.
        platform::Preferences::SetInt(kPendingPrizeKey, PendingPrize() + prize);
        CompleteWord();
    }
    if (DataService* data = Data()) {
        data->SetCollectLetterIndex(letterIndex);
        data->SetTileDataCollectLetterCount();
    }
    panel = platform::FindObjectOfType<LetterPanel>();
    if (LetterPanel* p = panel.Get())
        p->Show(collectedWord, collected, prize);
    else if (prize > 0)
        PayPendingPrize({0, 0}, 0);  // no panel to show it: paid at once
}

void LetterManager::CompleteWord() {
    ++wordIndex;
    if (DataService* data = Data()) {
        data->SetCollectWordIndex(wordIndex);
        data->SetTileDataCollectWordCount();
    }
    FetchWord();
}

int LetterManager::PendingPrize() const {
    return platform::Preferences::GetInt(kPendingPrizeKey, 0);
}

void LetterManager::PayPendingPrize(platform::Vector2 from, int pieces) {
    const int prize = PendingPrize();
    if (prize <= 0)
        return;
    // The key is removed as the prize is paid, so a second call finds zero and returns.
    platform::Preferences::DeleteKey(kPendingPrizeKey);
    RunWallet::Current().Add(IRunWallet::kGems, prize, from, pieces);
}

void LetterManager::Update() {
    if constexpr (kIsDeveloperBuild) {
        if (platform::Input::GetKeyDown(platform::KeyCode::Alpha4))
            LetterCollected();
    }
}

}  // namespace game
