#pragma once
// The content readers a mod or a hand edit reaches, each given the bytes as one file of its kind.
#include <string_view>

namespace FuzzInput::ContentFileReaders {
void Item(std::string_view bytes);
void Enemy(std::string_view bytes);
void Level(std::string_view bytes);
void RunType(std::string_view bytes);
void Mission(std::string_view bytes);
void CardTemplate(std::string_view bytes);
void Room(std::string_view bytes);
void PixelArt(std::string_view bytes);
}  // namespace FuzzInput::ContentFileReaders
