#pragma once
// PublisherTemplates: the publisher services' authored windows (content/publisher/), read with
// the front end's keys and
//   "sharePanel" {"RImgCameraSprite": path of the picture, "BtnClose": path, "BtnShare": path}
// where each button's object carries "button".

namespace PublisherTemplates {
/// Registers every template of content/publisher/ by its file name, read when first used.
void RegisterAll();
}  // namespace PublisherTemplates
