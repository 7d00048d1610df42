/*
 * Builds the group layers, then loads, reuses and hides windows inside them. OnStart must run
 * before a window opens, because LoadWindow takes the parent from the layer table it fills.
 * OpenWindow goes through LoadWindow and ResisterWindow the first time, and later finds the same
 * instance by its id. Closing only hides a window, so its state lasts until it is opened again.
 */
#include "publisher/ui_component.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/ui/rect_transform.h"
#include "publisher/game_entry.h"
#include "publisher/gf_extension.h"
#include "publisher/resource_component.h"
#include "publisher/resource_path.h"

namespace {
/// The engine's layer of interface objects.
constexpr int kUILayer = 5;
}  // namespace

// Starts from an empty root and an empty table, then creates the layers in the order of
// kUIGroupIds, which gives the later groups their place above the earlier ones.
void UIComponent::OnStart() {
  m_UIGroupDict.clear();
  if (m_UIRoot) GFExtension::ClearChildren(*m_UIRoot);
  for (UIGroupId group : kUIGroupIds) {
    engine::GameObject* layer = engine::GameObject::Create(std::string(NameOf(group)), m_UIRoot.get());
    layer->layer = kUILayer;
    layer->transform().SetLocalPosition({0, 0, 0});
    layer->transform().SetLocalScale({1, 1, 1});
    layer->AddComponent<engine::RectTransform>()->Stretch();
    m_UIGroupDict[group] = &layer->transform();
  }
}

UIWindowBase* UIComponent::LoadWindow(UIWindowId id) const {
  const std::string path = ResourcePath::GetUIPrefabPath(id);
  const ResourceComponent* resources = GameEntry::Resource();
  const engine::GameObject* original = resources ? resources->LoadAsset(path) : nullptr;
  // The template itself is asked for its group, as the parent has to be known before the copy is
  // made.
  const UIWindowBase* shape = original ? original->GetComponent<UIWindowBase>() : nullptr;
  if (!shape) {
    engine::Debug::LogError("The window " + std::string(NameOf(id)) + " has no template at " + path + "; it is not opened");
    return nullptr;
  }
  UIWindowBase* window = engine::Instantiate(*shape, GroupLayer(shape->GroupId()));
  window->gameObject().SetActive(true);
  window->transform().SetLocalScale({1, 1, 1});
  window->transform().SetLocalPosition({0, 0, 0});
  return window;
}

void UIComponent::OpenWindow(UIWindowId id, const std::any& data) {
  if (!HasWindow(id)) {
    UIWindowBase* window = LoadWindow(id);
    // Nothing has been registered at this point, so the next call tries the template again.
    if (!window) return;
    // OnInit runs once for an instance, before it is registered and shown; OnOpen runs on every
    // opening, after Show.
    window->OnInit(data);
    ResisterWindow(window);
  }
  if (UIWindowBase* window = GetWindow(id)) {
    window->Show();
    window->OnOpen(data);
  }
}

// OnClose comes before Hide, so the window can still work on its object while that is shown. An id
// without a window is ignored.
void UIComponent::CloseWindow(UIWindowId id) {
  if (UIWindowBase* window = GetWindow(id)) {
    window->OnClose();
    window->Hide();
  }
}

void UIComponent::CloseWindowGroup(UIGroupId groupId) {
  for (const auto& [id, window] : m_WindowDict) {
    if (window && window->GroupId() == groupId) CloseWindow(id);
  }
}

bool UIComponent::HasWindow(UIWindowId id) const { return GetWindow(id) != nullptr; }

UIWindowBase* UIComponent::GetWindow(UIWindowId id) const {
  const auto found = m_WindowDict.find(id);
  return found == m_WindowDict.end() ? nullptr : found->second.get();
}

bool UIComponent::GetWindowVisible(UIWindowId id) const {
  const UIWindowBase* window = GetWindow(id);
  return window && window->Visible();
}

// The first window registered under an id stays; a second one is not stored. An entry whose
// reference has become null counts as free.
void UIComponent::ResisterWindow(UIWindowBase* window) {
  if (!HasWindow(window->WindowId())) m_WindowDict[window->WindowId()] = window;
}

engine::Transform* UIComponent::GroupLayer(UIGroupId groupId) const {
  const auto found = m_UIGroupDict.find(groupId);
  return found == m_UIGroupDict.end() ? nullptr : found->second.get();
}
