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
/// A template of content/templates/ (the pieces items and rooms place by name).
void PartTemplate(std::string_view bytes);
/// A template of content/town/templates/ (the town's structures, tiles and panels).
void TownTemplate(std::string_view bytes);
void PixelArt(std::string_view bytes);
}  // namespace FuzzInput::ContentFileReaders
