#pragma once
// Messages from the device to the game: a text handed to a method, named by text, of the scene
// object of a given name, as a phone's side reaches the game it runs. The text is delivered on
// the main thread at the dispatcher's point (main_thread_dispatcher.h) of a later frame, never
// inside the call that sent it:
//
//   class Receiver : public Cloneable<Receiver>, public MessageReceiver {
//     bool ReceiveMessage(std::string_view method, const std::string& text) override {
//       if (method != "OnReply") return false;
//       Handle(text);
//       return true;
//     }
//   };
//   DeviceMessages::Send("ReplyObject", "OnReply", R"({"code":1})");
//
// The object is looked up when the message is due, among the active objects, so an object made
// after the send still receives it; every component of it that has the method runs it.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A component that takes device messages; a mix-in beside its component base.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  /// Runs the method of that name with the text. False when this component has no such method.
  virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

/// How long a message takes: it arrives at the dispatcher's point of the frame `frames` after
/// the sending one (at least the next), and not before `seconds` of unscaled time have passed.
struct MessageDelay {
  std::uint32_t frames = 1;
  double seconds = 0;
};

namespace DeviceMessages {
/// Main thread. A message for an object that is not there when it is due, or whose components
/// have no such method, is dropped with a warning naming the object and the method (never the
/// text, which may carry an account's data).
void Send(std::string objectName, std::string methodName, std::string text, MessageDelay delay = {});
}  // namespace DeviceMessages

}  // namespace engine
