#pragma once
// TrieNode and TrieTree: a character trie of words that answers whether any of them occurs in a
// text, matching exactly (case counts), one UTF-16 code unit a step. The word filter offers it
// beside its own matching.
#include <map>
#include <memory>
#include <string_view>

struct TrieNode {
  std::map<char16_t, std::unique_ptr<TrieNode>> Children;
  bool IsEndOfWord = false;
};

class TrieTree {
 public:
  void Insert(std::string_view word);
  /// Whether an inserted word occurs anywhere in `text` (the empty word is never found).
  [[nodiscard]] bool Contains(std::string_view text) const;

 private:
  TrieNode root;
};
