/*
 * Rewrites the navigation links of the selectables under a scroll view's content. A request, made
 * through the flag or directly, ends in Wire, which picks the content and then one of two schemes:
 * a single list in child order, or nested layout groups. The links are a snapshot, so entries
 * added, removed or switched on later need another wiring.
 */
#include "core/setup_scroll_explicit.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"

namespace {

using engine::Selectable;

/// A child's first selectable on an active object, or null.
Selectable* EntryOf(const engine::Transform* child) {
  return child ? child->gameObject().GetComponentInChildren<Selectable>() : nullptr;
}

// All four links are overwritten, so a null argument removes an older link.
void SetTargets(Selectable& entry, Selectable* up, Selectable* down, Selectable* left, Selectable* right) {
  entry.navigation.mode = engine::NavigationMode::Explicit;
  entry.navigation.selectOnUp = up;
  entry.navigation.selectOnDown = down;
  entry.navigation.selectOnLeft = left;
  entry.navigation.selectOnRight = right;
}

std::vector<engine::Transform*> Children(const engine::Transform& parent) {
  std::vector<engine::Transform*> children;
  for (int i = 0; i < parent.childCount(); ++i) children.push_back(parent.GetChild(i));
  return children;
}

/// Previous and next entries of a list, skipping children without one.
void WireInOrder(const engine::Transform& content, bool vertical) {
  const std::vector<engine::Transform*> children = Children(content);
  std::vector<Selectable*> entries;
  for (engine::Transform* child : children) entries.push_back(EntryOf(child));
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i]) continue;
    Selectable* previous = nullptr;
    // The test comes before the decrement, so the unsigned index never wraps and the first entry
    // finds no previous one. For entries A, null, C the search from C passes the gap and gives A.
    for (size_t j = i; j-- > 0 && !previous;) previous = entries[j];
    Selectable* next = nullptr;
    for (size_t j = i + 1; j < entries.size() && !next; ++j) next = entries[j];
    if (vertical) {
      // The cross directions stay empty, so the pad cannot leave a vertical list sideways.
      SetTargets(*entries[i], previous, next, nullptr, nullptr);
    } else {
      SetTargets(*entries[i], nullptr, nullptr, previous, next);
    }
  }
}

/// Columns link up and down past inactive children; rows link to their direct neighbours.
void WireGroups(const engine::Transform& content) {
  // Every link is cleared first, since the two passes below set only some of them; a selectable
  // outside all groups ends up with none.
  for (Selectable* s : content.gameObject().GetComponentsInChildren<Selectable>()) SetTargets(*s, nullptr, nullptr, nullptr, nullptr);
  for (auto* group : content.gameObject().GetComponentsInChildren<engine::VerticalLayoutGroup>()) {
    const std::vector<engine::Transform*> children = Children(group->transform());
    auto nearestActive = [&](size_t from, int step) -> Selectable* {
      // The index is signed so that stepping up from child 0 gives -1 and ends the loop.
      for (long j = long(from) + step; j >= 0 && j < long(children.size()); j += step) {
        // The first active child settles the search: if it holds no selectable the link is null,
        // and children beyond it are not tried.
        if (children[size_t(j)]->gameObject().activeSelf()) return EntryOf(children[size_t(j)]);
      }
      return nullptr;
    };
    for (size_t i = 0; i < children.size(); ++i) {
      // If a column's children are rows, only the first selectable of each row gets the up and
      // down links.
      if (Selectable* entry = EntryOf(children[i])) {
        entry->navigation.selectOnUp = nearestActive(i, -1);
        entry->navigation.selectOnDown = nearestActive(i, +1);
        // This clears the sideways links, so the columns have to be done before the rows that fill
        // them in.
        entry->navigation.selectOnLeft = entry->navigation.selectOnRight = nullptr;
      }
    }
  }
  for (auto* group : content.gameObject().GetComponentsInChildren<engine::HorizontalLayoutGroup>()) {
    const std::vector<engine::Transform*> children = Children(group->transform());
    for (size_t i = 0; i < children.size(); ++i) {
      if (Selectable* entry = EntryOf(children[i])) {
        // The ends of a row do not wrap round, and a neighbour without an active selectable gives
        // no link.
        entry->navigation.selectOnLeft = i > 0 ? EntryOf(children[i - 1]) : nullptr;
        entry->navigation.selectOnRight = i + 1 < children.size() ? EntryOf(children[i + 1]) : nullptr;
      }
    }
  }
}

}  // namespace

void SetupScrollExplicit::Update() {
  if (!setupScroll) return;
  // The flag works once; set it again to wire again.
  setupScroll = false;
  Wire();
}

void SetupScrollExplicit::Wire() {
  const auto* scroll = GetComponent<engine::ScrollRect>();
  // Without a scroll view, or with one that has no content, the component's own children are
  // wired.
  const engine::Transform& content = scroll && scroll->content ? scroll->content->transform() : transform();
  if (scrollType == ScrollType::Both) {
    WireGroups(content);
  } else {
    WireInOrder(content, scrollType == ScrollType::Vertical);
  }
}
