#pragma once
// The immediate-mode GUI for developer pages (Dear ImGui): every frame, after the LateUpdate
// calls, the GUI reads the engine's input (real or scripted), runs every registered pass, whose
// code calls the widgets of gui.h and acts on their answers in that same frame, and its quads
// are drawn over everything else through the running backend (window or headless).
//
// Text in any shipped language shows: the font (the UI's default face) holds the characters the
// passes have drawn or typed; one that is new shows from the next frame on.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/imgui/gui.h"
#include "platform/render/texture.h"

struct ImGuiContext;

namespace engine {

class ImmediateGui {
 public:
  using Pass = std::function<void()>;

  ImmediateGui();
  ~ImmediateGui();
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  static ImmediateGui& current() { return Engine::current().Service<ImmediateGui>(); }

  /// Runs every frame from the next on, in the order added; returns an id for RemovePass.
  int AddPass(Pass pass);
  void RemovePass(int id);

  /// The text size in pixels from the next frame on.
  void SetFontSize(int pixels);
  [[nodiscard]] int fontSize() const noexcept { return fontSize_; }
  /// Makes sure the font holds the text's characters (the widgets call it).
  void NoteText(std::string_view utf8);

  /// Notes a widget of the frame being run (the widgets call it).
  void NoteItem(Gui::DrawnItem item) { drawing_.push_back(std::move(item)); }
  /// The widgets of the last finished frame.
  [[nodiscard]] const std::vector<Gui::DrawnItem>& drawnItems() const noexcept { return shownItems_; }

  /// ImGui's font atlas as the quads draw it.
  [[nodiscard]] const Texture2D* atlas() const noexcept { return atlas_.get(); }

 private:
  void RunFrame();
  void BuildFont();
  void FeedInput();

  ImGuiContext* context_ = nullptr;
  std::vector<std::pair<int, Pass>> passes_;
  int nextPass_ = 1;
  int fontSize_ = 30;
  int builtSize_ = 0;
  std::set<char32_t> glyphs_;
  bool glyphsChanged_ = true;
  std::vector<unsigned short> ranges_;  // what ImGui's atlas reads while it builds
  std::vector<std::uint8_t> fontFile_;
  std::shared_ptr<Texture2D> atlas_;
  bool drawn_ = false;  // the draw data is that of a finished frame
  std::vector<Gui::DrawnItem> drawing_;
  std::vector<Gui::DrawnItem> shownItems_;
  Engine::HookId frameHook_ = 0;
  int overlay_ = 0;
};

}  // namespace engine
