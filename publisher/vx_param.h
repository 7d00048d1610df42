#pragma once
// VXParam: the parameters of every SDK call and the data of every reply. Besides JSON it takes
// any other text whole, under "_result_". VXResult: a reply, its code, message and data.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "publisher/vx_entity.h"

/// What every record type with declared members has: an empty constructor, one from JSON text,
/// and its member table.
#define VX_RECORD(Type)                                  \
  Type() = default;                                      \
  explicit Type(std::string_view json) { fromJson(json); } \
  [[nodiscard]] static const VXMemberTable& Table();     \
  [[nodiscard]] const VXMemberTable& Members() const override { return Table(); }

class VXParam : public VXEntity {
 public:
  /// The callback id a call carries and its reply echoes.
  static constexpr const char* KEY_ID = "_id_";
  /// The API name a reply names.
  static constexpr const char* KEY_API = "_api_";
  /// On a call: a standing callback is asked; on a reply: "true" keeps the callback.
  static constexpr const char* KEY_KEEP = "_keep_";
  /// Where text that is no JSON object lands.
  static constexpr const char* KEY_RESULT = "_result_";

  VXParam() = default;
  explicit VXParam(std::string_view json) { fromJson(json); }

  [[nodiscard]] static const VXMemberTable& Table();

  /// Text of two or more characters starting with "{" is read as JSON; other non-empty text is
  /// kept whole under "_result_".
  void fromJson(std::string_view text) override;

  VXParam& putResult(const std::optional<std::string>& text);
  [[nodiscard]] std::optional<std::string> getReslut() const { return get(KEY_RESULT); }
  VXParam& putResultObj(VXValue value);
  [[nodiscard]] const VXValue* getReslutObj() const { return getObj(KEY_RESULT); }
  template <class M>
  [[nodiscard]] M getReslut(M defaultValue) const {
    return get<M>(KEY_RESULT, std::move(defaultValue));
  }
};

class VXResult : public VXParam {
 public:
  static constexpr int SUCC = 1;
  static constexpr int FAIL = -1;
  static constexpr int CANCEL = -2;

  int code = 0;
  std::optional<std::string> msg;
  std::shared_ptr<VXParam> data;

  VX_RECORD(VXResult)
};
