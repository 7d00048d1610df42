#pragma once
// ModMetaSave: the mod settings file "ModData.sav" (unencrypted).
class ModMetaSave {
 public:
  /// Writes the mod settings; needs the live mod loader.
  static void SaveModData();
};
