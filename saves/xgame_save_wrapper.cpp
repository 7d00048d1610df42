// XGameSaveWrapper: immediate empty answers.
#include "saves/xgame_save_wrapper.h"

// The callback runs inside the call, before it returns, so whatever it uses must be ready
// beforehand. An empty `std::function` would throw `std::bad_function_call`. The parameters are
// unnamed because they are not read.
void XGameSaveWrapper::InitializeAsync(std::uint64_t, const std::string&, const ResultCallback& callback) {
  callback(0);
}
void XGameSaveWrapper::GetQuotaAsync(const std::function<void(int, std::int64_t)>& callback) { callback(0, 0); }
void XGameSaveWrapper::QueryContainers(const std::string&,
                                       const std::function<void(int, std::vector<std::string>)>& callback) {
  callback(0, {});
}
void XGameSaveWrapper::QueryContainerBlobs(
    const std::string&, const std::function<void(int, std::map<std::string, std::uint32_t>)>& callback) {
  callback(0, {});
}
// Gives result 0 with no bytes even for a blob just passed to `Save`, so the result code alone
// does not show that data exists.
void XGameSaveWrapper::Load(const std::string&, const std::string&, const std::function<void(int, Bytes)>& callback) {
  callback(0, {});
}
// The bytes are dropped; nothing is kept between calls.
void XGameSaveWrapper::Save(const std::string&, const std::string&, const Bytes&, const ResultCallback& callback) {
  callback(0);
}
void XGameSaveWrapper::Delete(const std::string&, const ResultCallback& callback) { callback(0); }
void XGameSaveWrapper::Delete(const std::string&, const std::string&, const ResultCallback& callback) { callback(0); }
void XGameSaveWrapper::Delete(const std::string&, const std::vector<std::string>&, const ResultCallback& callback) {
  callback(0);
}
// Neither the blobs to save nor the names to delete are looked at.
void XGameSaveWrapper::Update(const std::string&, const std::map<std::string, Bytes>&, const std::vector<std::string>&,
                              const ResultCallback& callback) {
  callback(0);
}
