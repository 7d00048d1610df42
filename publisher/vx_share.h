/*
 * Declares records whose fields become known to the SDK only through Table() in the source file,
 * so a new field needs an entry there as well. ShareFactory fills a ShareItem and marks it with
 * one of the ShareType texts.
 */
#pragma once
// The SDK's share records: what share-link and invitation calls answer, one thing to share, the
// share kinds and the factory of share items.
#include <string>

#include "publisher/platform_info.h"

class ShareData : public VXParam {
 public:
  VX_RECORD(ShareData)
  VXText url;
  VXText qrdata;
  VXText qrcode;
  VXText fullurl;
  VXText iconurl;
  VXText title;
  VXText desc;
};

class ShareItem : public VXParam {
 public:
  VX_RECORD(ShareItem)
  VXText shareType;
  VXText title;
  VXText desc;
  VXText link;
  VXText imagePath;
  VXText imageUrl;
  VXText thumbPath;
  VXText uid;
  VXText roleId;
  VXText roleName;
  VXText serverId;
};

class ShareType {
 public:
  static constexpr const char* image = "image";
  // The text differs from the identifier here, so code that compares or sends a kind should use
  // the constant and not its name.
  static constexpr const char* image_with_text = "imageWithText";
  static constexpr const char* link = "link";
  static constexpr const char* text = "text";
};

class ShareFactory {
 public:
  [[nodiscard]] static ShareItem createText(const std::string& text);
  [[nodiscard]] static ShareItem createLink(const std::string& title, const std::string& desc, const std::string& link,
                                            const std::string& thumbPath);
  [[nodiscard]] static ShareItem createImage(const std::string& imagePath);
  [[nodiscard]] static ShareItem createImageWithText(const std::string& imagePath, const std::string& text);
};
