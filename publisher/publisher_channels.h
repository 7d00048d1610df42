#pragma once
// The distribution channels the game tells apart by the login's `PlatformInfo::vxpid`. Their ids
// are build settings (CMake cache variables of the same names), not literals in the code.
#include <string_view>

namespace publisher_channels {
/// The publisher's community platform.
inline constexpr std::string_view kCommunity = SATCHEL_COMMUNITY_CHANNEL;
/// The publisher's store.
inline constexpr std::string_view kStore = SATCHEL_STORE_CHANNEL;
/// The publisher's game-box client.
inline constexpr std::string_view kGameBox = SATCHEL_GAME_BOX_CHANNEL;
}  // namespace publisher_channels
