#pragma once
// Which path draws the window's frames: the GPU (the default) or the software rasteriser that
// headless runs use. The command-line flag "--software-drawing" (or "--gpu-drawing") wins over
// the stored setting "WindowDrawing" ("software" or "gpu"), which wins over the default.
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class WindowDrawing { Gpu, Software };

inline constexpr std::string_view kSoftwareDrawingFlag = "--software-drawing";
inline constexpr std::string_view kGpuDrawingFlag = "--gpu-drawing";
inline constexpr const char* kWindowDrawingSetting = "WindowDrawing";

/// The path chosen by the program's arguments and the stored setting's value (empty when
/// unset). An unknown setting value is logged and ignored.
[[nodiscard]] WindowDrawing ChooseWindowDrawing(std::span<const std::string> arguments, std::string_view setting);

/// The running engine's choice: its command line and its stored settings.
[[nodiscard]] WindowDrawing ChooseWindowDrawing();

[[nodiscard]] std::string_view NameOf(WindowDrawing drawing) noexcept;

}  // namespace engine
