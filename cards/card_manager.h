#pragma once
// CardManager: the keyword glossary. It keeps the glossary's terms in the current language and,
// while the cursor rests on a word of a card that names a term, shows a small card explaining
// it. It also gathers the keywords of the texts on screen for the card viewer's attribute cards.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

class CardManager : public engine::Cloneable<CardManager> {
 public:
  /// The live glossary, set when it wakes and cleared when it is destroyed.
  static inline CardManager* _instance = nullptr;
  [[nodiscard]] static CardManager* main() noexcept { return _instance; }

  /// The small card of glossary and attribute cards.
  engine::Ref<engine::GameObject> simpleCardPrefab;
  /// Localisation keys of the glossary's terms.
  std::vector<std::string> strings;
  /// Lower-cased term text to its explanation (the text of key + "d"), one entry per distinct
  /// term text; when two keys give the same text, the first keeps it.
  std::unordered_map<std::string, std::string> stringsDict;
  /// Keyword texts the texts on screen registered, in order, each with an empty value; the
  /// scroll card viewer reads and clears them.
  std::vector<std::pair<std::string, std::string>> cardDetailsAttribute;
  /// The word whose glossary card is shown now.
  std::string savedText;
  engine::Ref<engine::GameObject> currentCard;

  [[nodiscard]] bool HasCardDetailsAttribute(std::string_view text) const;

  /// Rebuilds the terms from the current language.
  void SetUpDescriptions();
  /// The glossary hover: the card for the word under the cursor, or none.
  void GetCurrentCardSiblingIndex();
  void CreateCard(std::string_view text, engine::GameObject* callingObject);
  void CreateCardIfNotAlready(std::string_view text, engine::GameObject* callingObject);
  void DeleteCard();
  /// A card of the term and its explanation under `callingObject`, not removed by DeleteCard.
  void CreateAttributrCard(std::string_view text, engine::GameObject* callingObject);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// A copy of the small card under this object, filled with the lines; none without a template.
  engine::GameObject* MakeSimpleCard(std::vector<std::string> lines, engine::GameObject* callingObject);
};
