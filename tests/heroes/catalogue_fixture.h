/*
 * Each test gets a headless engine over the shipped content and one DebugItemManager that reads
 * the templates after a first frame; the shared item list is emptied at the end so no item reaches
 * the next test.
 */
#pragma once
// The shipped catalogue read once per test: every item and enemy template of content/.
#include <gtest/gtest.h>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"

class CatalogueTest : public testing::Test {
 protected:
  CatalogueTest() {
    catalogue = engine::GameObject::Create("Catalogue")->AddComponent<DebugItemManager>();
    engine.RunFrames(1);
    catalogue->GetItems();
  }
  ~CatalogueTest() override { Item2::allItems.clear(); }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // Built before the constructor body runs, so it also holds what the reading logs.
  engine::LogCapture log;
  DebugItemManager* catalogue = nullptr;
};
