#pragma once
// Where the source tree and the build this program came from stand: the desktop build and the
// tests read content in place and sprites from the build's generated folder. Only
// source_tree.cpp is compiled with the two paths, so that no other object depends on where the
// tree was checked out (the compiler cache then serves every checkout of the same sources).
#include <filesystem>

namespace engine::source_tree {

/// The authored content folder ("content" of the source tree).
std::filesystem::path Content();
/// The files the build makes from authored content (sprite images).
std::filesystem::path Generated();

}  // namespace engine::source_tree
