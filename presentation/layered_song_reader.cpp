/*
 * Builds song templates from the JSON files of the layered sounds folder. For each document
 * ReadSong fills a local LayeredSong, using ReadLayer for the layers and Clip to resolve sound
 * names. Bad content is reported by throwing. Only a song that was read completely is copied onto
 * a template, which is registered under a name made from songName.
 */
#include "presentation/layered_song_reader.h"

#include <stdexcept>

#include "platform/audio/audio_clip_library.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/templates.h"
#include "platform/json/json_folder.h"
#include "presentation/layered_song.h"

namespace presentation {
namespace {

engine::AudioClipPtr Clip(const engine::OrderedJson& value) {
  const auto name = value.get<std::string>();
  engine::AudioClipPtr clip = engine::AudioClipLibrary::current().Get(name);
  // Throwing here means a clip named in the file is never left null in the layer.
  if (!clip) throw std::invalid_argument("no sound " + name);
  return clip;
}

LayeredSong::Layer ReadLayer(const engine::OrderedJson& json) {
  LayeredSong::Layer layer;
  // Keys may come in any order, and an absent one leaves the field's default, such as 0 for
  // activatesAtStage. Unknown keys throw, so a misspelt one is not mistaken for an absent one.
  for (const auto& [key, value] : json.items()) {
    if (key == "name") layer.name = value.get<std::string>();
    else if (key == "introClip") layer.introClip = Clip(value);
    else if (key == "loopClip") layer.loopClip = Clip(value);
    else if (key == "activatesAtStage") layer.activatesAtStage = value.get<float>();
    else if (key == "deactivatesAtStage") layer.deactivatesAtStage = value.get<float>();
    else throw std::invalid_argument("songLayers: unknown key \"" + key + "\"");
  }
  return layer;
}

void ReadSong(LayeredSong& song, const engine::OrderedJson& json) {
  for (const auto& [key, value] : json.items()) {
    if (key == "songName") song.songName = value.get<std::string>();
    else if (key == "introLength") song.introLength = value.get<double>();
    else if (key == "loopLength") song.loopLength = value.get<double>();
    else if (key == "safetyDelay") song.safetyDelay = value.get<double>();
    else if (key == "safetyLoopDelay") song.safetyLoopDelay = value.get<double>();
    else if (key == "songLayers") {
      // Layers keep the order they have in the file.
      for (const auto& layer : value) song.songLayers.push_back(ReadLayer(layer));
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
  // The template's name is built from this field, so nameless songs would all share one template.
  if (song.songName.empty()) throw std::invalid_argument("no songName");
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> LayeredSongTemplates() {
  std::vector<engine::Ref<engine::GameObject>> templates;
  engine::ReadJsonFolder(engine::Application::contentPath() / "sounds" / "layered", "Layered song",
                         [&](const engine::OrderedJson& document) {
                           // Filled as a local object first: if reading throws, no half-built
                           // template has been created.
                           LayeredSong song;
                           ReadSong(song, document);
                           const std::string name = "LayeredSong " + song.songName;
                           // An existing template of that name is reused unchanged, so a second
                           // call returns the same objects. The file is still parsed each time,
                           // but its values are not copied onto the existing template.
                           engine::GameObject* root = engine::Engine::current().templates().Find(name);
                           if (!root) {
                             root = engine::Templates::Create(name);
                             root->AddComponentCopy(song);
                           }
                           templates.emplace_back(root);
                         });
  return templates;
}

}  // namespace presentation
