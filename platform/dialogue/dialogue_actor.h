#pragma once
// DialogueActor: who speaks a line of a dialogue graph, as the graph defines them.
#include <string>
#include <vector>

namespace engine {

enum class DialogueActorType : int { Townsperson = 0, Player = 1 };

struct DialogueActor {
  /// The name the graph's lines use for this actor.
  std::string assetName;
  std::string displayName;
  /// The sprite of the portrait, by name.
  std::string portrait;
  float talkPitch = 1;
  DialogueActorType actorType = DialogueActorType::Townsperson;
  /// Texts the game reads when a line of this actor plays ("stopmusic", "endearly").
  std::vector<std::string> tasks;
};

}  // namespace engine
