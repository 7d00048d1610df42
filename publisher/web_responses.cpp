/*
 * Turns response records and error types into text and copies a finished request into the common
 * record.
 */
#include "publisher/web_responses.h"

#include "platform/web/web_request.h"

std::string NameOf(WebErrorTypeEnum type) {
  switch (type) {
    case WebErrorTypeEnum::None: return "None";
    case WebErrorTypeEnum::UnknownError: return "UnknownError";
    case WebErrorTypeEnum::NetError: return "NetError";
    case WebErrorTypeEnum::BizError: return "BizError";
  }
  // Values outside the enum can occur through casts; WebErrorResponse starts with 0, for example,
  // which prints as "0".
  return std::to_string(static_cast<int>(type));
}

std::string CommonWebResponse::ToString() const {
  return "statusCode:" + std::to_string(statusCode) + " errMsg:" + errMsg + " data:" + data;
}

CommonWebResponse CommonWebResponse::CreateFromWebRequest(const engine::WebRequest& request) {
  return {static_cast<int>(request.responseCode()), request.error(), request.text()};
}

std::string ErrorResponse::ToString() const { return "errType:" + NameOf(errType) + " errMsg:" + errMsg; }
