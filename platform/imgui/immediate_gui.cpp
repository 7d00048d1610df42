/*
 * Runs the registered passes once a frame inside one ImGui window covering the screen, and gives
 * the renderer the result as quads. RunFrame, hooked to LateUpdate, rebuilds the font if needed,
 * feeds input, opens the ImGui frame, runs the passes and renders; the overlay callback then turns
 * that draw data into quads. Text noted while passes run adds characters to the set from which the
 * next frame's font is built. Both callbacks first select the GUI's own ImGui context, as another
 * may be current.
 */
#include "platform/imgui/immediate_gui.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <limits>

#include "platform/core/log.h"
#include "platform/imgui/gui_draw_quads.h"
#include "platform/input/input_system.h"
#include "platform/render/font.h"
#include "platform/render/render_system.h"
#include "platform/storage/files.h"
#include "platform/system/display.h"
#include "platform/text/utf8.h"

namespace engine {
namespace {

constexpr ImGuiWindowFlags kScreenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus;

/// Above every other quad of the overlay list.
constexpr SortKey kGuiKey{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0};

// ImGui reaches a key through KeyMap, which holds an index into KeysDown. The engine's key code
// itself serves as that index, so it must fit KeysDown; one row here serves both the constructor
// and FeedInput.
struct KeyPair {
  ImGuiKey gui;
  KeyCode key;
};
constexpr KeyPair kKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},           {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow}, {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow}, {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Space, KeyCode::Space},
    {ImGuiKey_Enter, KeyCode::Return},      {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter}, {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},               {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},               {ImGuiKey_Y, KeyCode::Y},
    {ImGuiKey_Z, KeyCode::Z},
};

}  // namespace

ImmediateGui::ImmediateGui() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the GUI is stored
  io.LogFilename = nullptr;
  for (const KeyPair& pair : kKeys) io.KeyMap[pair.gui] = int(pair.key);
  // Square shapes and no anti-aliasing: every widget then draws as whole quads.
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = style.ChildRounding = style.FrameRounding = style.PopupRounding = 0;
  style.ScrollbarRounding = style.GrabRounding = style.TabRounding = 0;
  style.AntiAliasedLines = style.AntiAliasedLinesUseTex = style.AntiAliasedFill = false;
  // Printable ASCII is there from the start, so plain English text never forces a font rebuild.
  for (char32_t c = 0x20; c < 0x7F; ++c) glyphs_.insert(c);
  if (std::optional<std::vector<std::uint8_t>> file = File::ReadAllBytes(FontLibrary::kDefaultFontFile)) fontFile_ = std::move(*file);
  else Debug::LogError(std::string("The GUI has no font: cannot read ") + FontLibrary::kDefaultFontFile);
  ImGui::SetCurrentContext(previous);

  Engine& engine = Engine::current();
  frameHook_ = engine.AddFrameHook(FramePhase::LateUpdate, [this] { RunFrame(); });
  overlay_ = RenderSystem::current().AddOverlay([this](DrawList& list, Vector2Int screenSize) {
    // False until a frame has been rendered, and again once no passes are left, so the last
    // frame's widgets do not linger on screen.
    if (!drawn_) return;
    ImGui::SetCurrentContext(context_);
    if (const ImDrawData* data = ImGui::GetDrawData()) AddGuiQuads(*data, screenSize, kGuiKey, list);
  });
}

ImmediateGui::~ImmediateGui() {
  // Both callbacks capture this object, so they are removed before the context they use is
  // destroyed. The engine or its render system may already be gone by then.
  if (Engine::running()) {
    Engine::current().RemoveFrameHook(frameHook_);
    if (RenderSystem* render = Engine::current().FindService<RenderSystem>()) render->RemoveOverlay(overlay_);
  }
  ImGui::DestroyContext(context_);
}

// Ids only count up, so a removed pass's id is not handed out again. GuiBehaviour takes 0 to mean
// no pass.
int ImmediateGui::AddPass(Pass pass) {
  passes_.emplace_back(nextPass_, std::move(pass));
  return nextPass_++;
}

void ImmediateGui::RemovePass(int id) {
  std::erase_if(passes_, [id](const auto& entry) { return entry.first == id; });
}

// Takes effect when the next frame starts, for the whole GUI: if passes ask for 30 and then 20 in
// one frame, everything is drawn at 20 in the next.
void ImmediateGui::SetFontSize(int pixels) { fontSize_ = std::max(pixels, 1); }

void ImmediateGui::NoteText(std::string_view utf8) {
  Text::ForEachCodePoint(utf8, [this](char32_t c, std::size_t, std::size_t) {
    // ImGui's characters are 16 bits: beyond them the font's fallback shows.
    if (c >= 0x20 && c <= 0xFFFF && glyphs_.insert(c).second) glyphsChanged_ = true;
  });
}

// Packs the characters into ImGui's inclusive first-last pairs, ended by 0: A, B, C and E become
// A, C, E, E, 0. Merging neighbours relies on glyphs_ being walked in ascending order. This must
// run before NewFrame, as the atlas may not change during a frame.
void ImmediateGui::BuildFont() {
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  fonts.Clear();
  ranges_.clear();
  for (char32_t c : glyphs_) {
    if (!ranges_.empty() && char32_t(ranges_.back()) + 1 == c) ranges_.back() = (unsigned short)c;
    else ranges_.insert(ranges_.end(), {(unsigned short)c, (unsigned short)c});
  }
  ranges_.push_back(0);
  if (!fontFile_.empty()) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the GUI keeps the file's bytes for every rebuild
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    fonts.AddFontFromMemoryTTF(fontFile_.data(), int(fontFile_.size()), float(fontSize_), &config, ranges_.data());
  } else {
    fonts.AddFontDefault();
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // The atlas is rasterised here, from the file bytes and ranges it was given by pointer; both
  // must stay unchanged until this call.
  fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
  atlas_ = std::make_shared<Texture2D>(width, height);
  atlas_->name = "GUI font";
  const auto* colours = reinterpret_cast<const Color32*>(pixels);
  std::copy(colours, colours + std::size_t(width) * std::size_t(height), atlas_->rows().begin());
  atlas_->Apply();
  fonts.SetTexID(atlas_.get());
  builtSize_ = fontSize_;
  glyphsChanged_ = false;
}

void ImmediateGui::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const InputSystem& input = Input::system();
  const float height = float(Screen::height());
  io.DisplaySize = ImVec2(float(Screen::width()), height);
  // ImGui requires a time step above zero, so a frame that took no time still counts as 0.0001 s.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  // The engine's pointer has its origin at the bottom left, ImGui's at the top left.
  const Vector2 pointer = input.mousePosition();
  // On a screen 720 high, a pointer at y 700 becomes 20. With no mouse present, -FLT_MAX is
  // ImGui's mark for no position, so nothing is hovered.
  io.MousePos = input.mousePresent() ? ImVec2(pointer.x, height - pointer.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  for (int button = 0; button < 3; ++button) io.MouseDown[button] = input.GetMouseButton(button);
  io.MouseWheel = input.mouseScrollDelta().y;
  io.MouseWheelH = input.mouseScrollDelta().x;
  for (const KeyPair& pair : kKeys) io.KeysDown[int(pair.key)] = input.GetKey(pair.key);
  io.KeyCtrl = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  io.KeyShift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  io.KeyAlt = input.GetKey(KeyCode::LeftAlt) || input.GetKey(KeyCode::RightAlt);
  for (char32_t c : input.inputString()) {
    // Control characters are dropped: Backspace and Delete act through KeysDown and must not also
    // arrive as text.
    if (c >= 0x20 && c != 0x7F) io.AddInputCharacter(unsigned(c));
  }
}

void ImmediateGui::RunFrame() {
  ImGui::SetCurrentContext(context_);
  drawing_.clear();
  if (passes_.empty()) {
    drawn_ = false;
    shownItems_.clear();
    return;
  }
  if (glyphsChanged_ || builtSize_ != fontSize_) BuildFont();
  FeedInput();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin("##screen", nullptr, kScreenFlags);
  // Begin has already taken the zero padding for the screen window; popping it now leaves scroll
  // views and other windows inside with the normal padding.
  ImGui::PopStyleVar();
  // A pass may add or remove passes: run those of the frame's start.
  const std::vector<std::pair<int, Pass>> passes = passes_;
  for (const auto& [id, pass] : passes) pass();
  ImGui::End();
  ImGui::Render();
  drawn_ = true;
  // Published only once the frame is complete, so a pass asking for the drawn items sees the
  // previous frame's full list, not a partial one.
  shownItems_.swap(drawing_);
}

}  // namespace engine
