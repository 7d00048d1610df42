#include "platform/imgui/gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/imgui/immediate_gui.h"
#include "platform/render/texture.h"
#include "platform/system/display.h"

namespace engine::Gui {
namespace {

struct Group {
  bool horizontal;
  bool first = true;
  int id = 0;
  float flexibleEnd = -1;  // where the flexible space ended, this frame
  bool itemWidth = false;  // pushed an item width
};

// The groups open in this frame, innermost last; the count of items so far, which names each
// (an item's identity is its place in the frame's sequence, so two buttons may read the same);
// and what each horizontal group's items after its flexible space took on the frame before.
struct Layout {
  std::vector<Group> groups;
  int items = 0;
  std::map<int, float> trailing;
  int frame = -1;
  ImGuiContext* context = nullptr;  // the engine's GUI these belong to
};

Layout& CurrentLayout() {
  static Layout layout;
  if (layout.context != ImGui::GetCurrentContext()) {
    layout = Layout();
    layout.context = ImGui::GetCurrentContext();
  }
  if (layout.frame != ImGui::GetFrameCount()) {
    layout.groups.clear();
    layout.items = 0;
    layout.frame = ImGui::GetFrameCount();
  }
  return layout;
}

int NextId() { return ++CurrentLayout().items; }

/// Places the next item beside the one before it inside a horizontal group.
void BeforeItem() {
  Layout& layout = CurrentLayout();
  if (layout.groups.empty() || !layout.groups.back().horizontal) return;
  if (!layout.groups.back().first) ImGui::SameLine();
  layout.groups.back().first = false;
}

ImVec2 Size(Vector2 size) { return ImVec2(size.x, size.y); }

/// Notes the item just drawn, when it is in sight.
void Note(ItemKind kind, std::string_view text) {
  if (ImGui::IsItemVisible()) ImmediateGui::current().NoteItem({kind, std::string(text), LastItemRect()});
}

}  // namespace

void SetFontSize(int pixels) { ImmediateGui::current().SetFontSize(pixels); }

void Label(std::string_view text) {
  BeforeItem();
  ImmediateGui::current().NoteText(text);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  Note(ItemKind::Label, text);
}

bool Button(std::string_view text, Vector2 size) {
  BeforeItem();
  ImmediateGui::current().NoteText(text);
  ImGui::PushID(NextId());
  const bool clicked = ImGui::Button(std::string(text).c_str(), Size(size));
  ImGui::PopID();
  Note(ItemKind::Button, text);
  return clicked;
}

bool TextField(std::string& text, float width) {
  BeforeItem();
  ImmediateGui::current().NoteText(text);
  if (width > 0) ImGui::SetNextItemWidth(width);
  ImGui::PushID(NextId());
  const bool changed = ImGui::InputText("##field", &text);
  ImGui::PopID();
  if (changed) ImmediateGui::current().NoteText(text);
  Note(ItemKind::TextField, text);
  return changed;
}

bool Toggle(bool& on, std::string_view text) {
  BeforeItem();
  ImmediateGui::current().NoteText(text);
  ImGui::PushID(NextId());
  const bool flipped = ImGui::Checkbox(std::string(text).c_str(), &on);
  ImGui::PopID();
  Note(ItemKind::Toggle, text);
  return flipped;
}

void Image(const Texture2D& texture, Vector2 size) {
  BeforeItem();
  // The engine's textures store their rows top first, as ImGui reads them.
  ImGui::Image(const_cast<Texture2D*>(&texture), Size(size));
  Note(ItemKind::Image, texture.name);
}

void Space(float pixels) {
  Layout& layout = CurrentLayout();
  const bool across = !layout.groups.empty() && layout.groups.back().horizontal;
  BeforeItem();
  ImGui::Dummy(across ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void FlexibleSpace() {
  Layout& layout = CurrentLayout();
  if (layout.groups.empty() || !layout.groups.back().horizontal) return;
  Group& group = layout.groups.back();
  const auto known = layout.trailing.find(group.id);
  const float trailing = known == layout.trailing.end() ? 0 : known->second;
  BeforeItem();
  const float width = std::max(ImGui::GetContentRegionAvail().x - trailing, 0.0f);
  ImGui::Dummy(ImVec2(width, 0));
  group.flexibleEnd = ImGui::GetItemRectMax().x;
}

void BeginHorizontal() {
  BeforeItem();
  Layout& layout = CurrentLayout();
  ImGui::BeginGroup();
  layout.groups.push_back({true, true, NextId()});
}

void EndHorizontal() {
  Layout& layout = CurrentLayout();
  if (layout.groups.empty()) return;
  const Group group = layout.groups.back();
  layout.groups.pop_back();
  ImGui::EndGroup();
  if (group.flexibleEnd >= 0) layout.trailing[group.id] = ImGui::GetItemRectMax().x - group.flexibleEnd;
}

void BeginVertical(float width) {
  BeforeItem();
  ImGui::BeginGroup();
  CurrentLayout().groups.push_back({.horizontal = false, .itemWidth = width > 0});
  if (width > 0) ImGui::PushItemWidth(width);
}

void EndVertical() {
  Layout& layout = CurrentLayout();
  if (layout.groups.empty()) return;
  if (layout.groups.back().itemWidth) ImGui::PopItemWidth();
  layout.groups.pop_back();
  ImGui::EndGroup();
}

void BeginScrollView(Vector2& scroll, Vector2 size) {
  BeforeItem();
  ImGui::PushID(NextId());
  ImGui::BeginChild("##scroll", Size(size), false, ImGuiWindowFlags_HorizontalScrollbar);
  // The caller's position wins when it moved it; else the player's scrolling shows in it.
  ImGuiStorage& storage = *ImGui::GetStateStorage();
  float* lastX = storage.GetFloatRef(ImGui::GetID("##scroll-x"), 0);
  float* lastY = storage.GetFloatRef(ImGui::GetID("##scroll-y"), 0);
  // ImGui moves there on the next frame, within the content's reach by then.
  if (scroll.x != *lastX) ImGui::SetScrollX(scroll.x);
  if (scroll.y != *lastY) ImGui::SetScrollY(scroll.y);
  if (scroll.x == *lastX) scroll.x = ImGui::GetScrollX();
  if (scroll.y == *lastY) scroll.y = ImGui::GetScrollY();
  *lastX = scroll.x;
  *lastY = scroll.y;
  CurrentLayout().groups.push_back({.horizontal = false});
}

void EndScrollView() {
  Layout& layout = CurrentLayout();
  if (!layout.groups.empty()) layout.groups.pop_back();
  ImGui::EndChild();
  ImGui::PopID();
}

Rect LastItemRect() {
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  const float height = float(Screen::height());
  return {min.x, height - max.y, max.x - min.x, max.y - min.y};
}

float AvailableWidth() { return ImGui::GetContentRegionAvail().x; }

const std::vector<DrawnItem>& DrawnItems() { return ImmediateGui::current().drawnItems(); }

}  // namespace engine::Gui
