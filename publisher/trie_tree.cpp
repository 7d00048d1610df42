// TrieTree: insertion and the search from every start position.
#include "publisher/trie_tree.h"

#include <string>

#include "platform/text/utf16.h"

// Walks one node a code unit and makes the missing ones, so words with a common start share nodes:
// "abc" after "abd" adds only the node for "c".
void TrieTree::Insert(std::string_view word) {
  TrieNode* node = &root;
  for (const char16_t unit : engine::Text::ToUtf16(word)) {
    std::unique_ptr<TrieNode>& child = node->Children[unit];
    if (!child) child = std::make_unique<TrieNode>();
    node = child.get();
  }
  node->IsEndOfWord = true;
}

// Tries each start in turn and stops at the first word end: with "ab" inserted, "xab" fails at
// "x", then matches from index 1.
bool TrieTree::Contains(std::string_view text) const {
  const std::u16string units = engine::Text::ToUtf16(text);
  for (size_t start = 0; start < units.size(); ++start) {
    const TrieNode* node = &root;
    for (size_t i = start; i < units.size(); ++i) {
      const auto child = node->Children.find(units[i]);
      if (child == node->Children.end()) break;
      node = child->second.get();
      // Tested only after a step, so an end mark on the root itself is not seen.
      if (node->IsEndOfWord) return true;
    }
  }
  return false;
}
