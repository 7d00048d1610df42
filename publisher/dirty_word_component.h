#pragma once
// DirtyWordComponent: the shell's sensitive-word filter, one of its core components. It downloads
// the publisher's word list (Base64 of the words joined by "|"), keeps it in a cache file, loads
// it and answers whether a text holds any of its words, ignoring case. An empty word, as a list
// ending in "|" makes, is found in every text.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/coroutine.h"
#include "publisher/component_base.h"

class DirtyWordComponent : public engine::Cloneable<DirtyWordComponent, ComponentBase> {
 public:
  static constexpr const char* kFileName = "7162DirtyWords.txt";
  static constexpr const char* kRequestPath = "/qudao/zorvix/words.json";

  /// The download address: the word-list server (a setting) and the fixed path.
  [[nodiscard]] static std::string DirtyWordRequestUrl();
  /// The decoded words in list order; none before the first successful load.
  std::optional<std::vector<std::string>> dirtyWords;

  [[nodiscard]] static std::string DirtyWordFilePath();
  /// Starts the download on this component; `callback` (may be empty) hears whether the list
  /// was received, checked and cached.
  void DownloadDirtyWordFile(std::function<void(bool)> callback);
  [[nodiscard]] engine::Coroutine StartDownloadDirtyWordFile(std::function<void(bool)> callback);
  static void WriteDirtyWordToLocalFile(const std::string& data);
  /// Loads the cached list; false (the words kept) when there is none or it is not Base64.
  bool LoadDirtyWord();
  [[nodiscard]] static bool ExistDirtyWordFile();
  [[nodiscard]] bool HasDirtyWord(std::string_view srcString) const;

 private:
  /// Each word upper-cased once at load, so a query folds only its own text.
  std::vector<std::string> foldedWords_;
};
