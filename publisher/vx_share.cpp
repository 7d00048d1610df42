/*
 * Binds the fields of the share records to their names in the SDK's data and builds ready-filled
 * share items. Each Table() extends the table of VXParam, so a record keeps the inherited members
 * beside its own. The factory functions set shareType together with the fields that kind uses and
 * leave the others at their defaults, so a caller need not know which fields belong to which kind.
 */
#include "publisher/vx_share.h"

const VXMemberTable& ShareData::Table() {
  // Built on the first call and shared by all records of the type afterwards; C++ makes this
  // initialisation happen once even with several threads. The quoted names are the keys, so
  // renaming a C++ field leaves the data format as it is.
  static const VXMemberTable members = VXMembers<ShareData>(VXParam::Table())
                                           .String("url", &ShareData::url)
                                           .String("qrdata", &ShareData::qrdata)
                                           .String("qrcode", &ShareData::qrcode)
                                           .String("fullurl", &ShareData::fullurl)
                                           .String("iconurl", &ShareData::iconurl)
                                           .String("title", &ShareData::title)
                                           .String("desc", &ShareData::desc);
  return members;
}

const VXMemberTable& ShareItem::Table() {
  static const VXMemberTable members = VXMembers<ShareItem>(VXParam::Table())
                                           .String("shareType", &ShareItem::shareType)
                                           .String("title", &ShareItem::title)
                                           .String("desc", &ShareItem::desc)
                                           .String("link", &ShareItem::link)
                                           .String("imagePath", &ShareItem::imagePath)
                                           .String("imageUrl", &ShareItem::imageUrl)
                                           .String("thumbPath", &ShareItem::thumbPath)
                                           .String("uid", &ShareItem::uid)
                                           .String("roleId", &ShareItem::roleId)
                                           .String("roleName", &ShareItem::roleName)
                                           .String("serverId", &ShareItem::serverId);
  return members;
}

ShareItem ShareFactory::createText(const std::string& text) {
  ShareItem item;
  item.shareType = ShareType::text;
  // The text travels in desc, as in createImageWithText; title stays unset.
  item.desc = text;
  return item;
}

ShareItem ShareFactory::createLink(const std::string& title, const std::string& desc, const std::string& link,
                                   const std::string& thumbPath) {
  ShareItem item;
  item.shareType = ShareType::link;
  item.title = title;
  item.desc = desc;
  item.link = link;
  // The preview of a link goes into thumbPath, while imagePath is left to the image kinds.
  item.thumbPath = thumbPath;
  return item;
}

ShareItem ShareFactory::createImage(const std::string& imagePath) {
  ShareItem item;
  item.shareType = ShareType::image;
  item.imagePath = imagePath;
  return item;
}

ShareItem ShareFactory::createImageWithText(const std::string& imagePath, const std::string& text) {
  ShareItem item;
  item.shareType = ShareType::image_with_text;
  item.imagePath = imagePath;
  item.desc = text;
  return item;
}
