#pragma once
// LegalPages: the addresses of the legal pages the options window and the login panel open (the
// privacy policy, the user agreement, the list of personal information collected, the ICP
// filing record) and the game's pages on the game-box site and in the store, which the login
// panel's order button opens; settings of the build in content/config/legal_pages.json.
#include <string>

struct LegalPages {
  std::string privacyPolicy;
  std::string userAgreement;
  std::string personalInformationList;
  std::string record;
  std::string gameBoxPage;
  std::string storePage;

  /// The shipped addresses, read once; a file that cannot be read is logged and leaves them empty.
  [[nodiscard]] static const LegalPages& Get();
};
