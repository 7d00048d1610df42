/*
 * Sends incoming text either to the JSON reader or under one key, and defines the member tables
 * from which those of derived records start.
 */
#include "publisher/vx_param.h"

#include "publisher/vx_json_impl.h"

void VXParam::fromJson(std::string_view text) {
  if (text.empty()) return;
  // A lone "{" is too short and is kept as plain text, as is an array such as [1].
  if (text.size() >= 2 && text.front() == '{') {
    JsonImpl::Read(*this, text);
  } else {
    put(KEY_RESULT, std::string(text));
  }
}

VXParam& VXParam::putResult(const std::optional<std::string>& text) {
  put(KEY_RESULT, text);
  return *this;
}

VXParam& VXParam::putResultObj(VXValue value) {
  putObj(KEY_RESULT, std::move(value));
  return *this;
}

const VXMemberTable& VXResult::Table() {
  static const VXMemberTable members = VXMembers<VXResult>(VXParam::Table())
                                           .Plain("code", &VXResult::code)
                                           .String("msg", &VXResult::msg)
                                           .Record("data", &VXResult::data);
  return members;
}

// Empty, but needed as the start of each derived chain.
const VXMemberTable& VXParam::Table() {
  static const VXMemberTable none;
  return none;
}
