// The progress through the words letters spell: the current word and the next letter to
// collect, kept across runs. A completed word's gem prize is drawn and kept as pending at
// once; the word panel pays it as it shows it, and a prize a stopped panel never paid is
// paid at the next start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/levels/endless_level_configs.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"

namespace game {

class DataService;
class LetterPanel;

class LetterManager final : public platform::Component, public platform::IInjectable {
  public:
    // Where a prize not paid by its panel is kept.
    static constexpr const char* kPendingPrizeKey = "Kesto.LetterManager.PendingWordPrize";

    void Inject(platform::Container& container) override;
    // The run configuration, for scenes and tests without a container.
    void SetConfigs(std::shared_ptr<EndlessLevelConfigs> configs) {
        endlessLevelConfigs = std::move(configs);
    }

    // No words: letters are off.
    bool HasWords();
    char GetLetter();
    const std::string& GetWord();
    // One letter collected: the panel shows it, and the last letter completes the word.
    void LetterCollected();
    void CompleteWord();
    void FetchWord();

    int WordIndex() const { return wordIndex; }
    int LetterIndex() const { return letterIndex; }
    int WordLength() const { return wordLength; }
    // The prize drawn at the last completion, not paid yet.
    int PendingPrize() const;
    // Pays the pending prize into the gems wallet, flying from the screen point.
    void PayPendingPrize(platform::Vector2 from, int pieces);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Load();
    DataService* Data();

    std::shared_ptr<EndlessLevelConfigs> endlessLevelConfigs;
    std::vector<std::string> wordList;
    platform::Ref<LetterPanel> panel;
    int wordIndex = 0;
    int letterIndex = 0;
    int wordLength = 0;
    std::string word;
    bool loaded = false;
};

}  // namespace game
