/*
 * Sends status 200 whatever the code; the code travels in the body.
 */
#include "diagnostics/http_response.h"

void HttpResponse::Send() {
  if (!context) throw engine::HttpListenerError("no request is held");
  context->Respond(200, std::to_string(isFinish));
}
