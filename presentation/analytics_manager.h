#pragma once
// AnalyticsManager: the facts of a run (items offered, rejected, sold, the enemies met) under
// their keys; a key's list grows with each fact. Nothing leaves the device.
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"

class AnalyticsManager : public engine::Cloneable<AnalyticsManager> {
 public:
  std::map<std::string, std::vector<std::string>, std::less<>> facts;

  void AddItem(const std::string& key, const std::string& value) { facts[key].push_back(value); }
};
