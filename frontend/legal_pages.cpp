/*
 * Reads the addresses from config/legal_pages.json on the first call to Get and returns that same
 * object from then on. A failed read, a failed parse and an exception from a field all end in one
 * catch, which logs the file's path and the reason, so the caller still gets an object.
 */
#include "frontend/legal_pages.h"

#include <optional>
#include <stdexcept>

#include "heroes/authored_fields.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

const LegalPages& LegalPages::Get() {
  static const LegalPages pages = [] {
    LegalPages read;
    const auto file = engine::Application::contentPath() / "config" / "legal_pages.json";
    // The reason logged when there is no text to parse.
    std::string why = "cannot be read";
    const std::optional<std::string> text = engine::File::ReadAllText(file);
    const std::optional<engine::OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
    try {
      if (!document) throw std::invalid_argument(why);
      authored::Fields fields(*document);
      fields.Read("privacyPolicy", read.privacyPolicy);
      fields.Read("userAgreement", read.userAgreement);
      fields.Read("personalInformationList", read.personalInformationList);
      fields.Read("record", read.record);
      fields.Read("gameBoxPage", read.gameBoxPage);
      fields.Read("storePage", read.storePage);
      fields.Done();
    } catch (const std::exception& e) {
      engine::Debug::LogError(file.string() + ": " + e.what());
    }
    return read;
  }();
  return pages;
}
