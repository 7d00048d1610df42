/*
 * Declares an interface in which byte blobs are addressed by a container name and a blob name, and
 * each answer arrives through a callback whose first argument is the result code. The class has no
 * data members, so one instance behaves like another and calls need no particular order.
 */
#pragma once
// XGameSaveWrapper: a stub of a console's save-container service. Every call answers at once
// with result 0 and empty data; no build uses it yet.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class XGameSaveWrapper {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using ResultCallback = std::function<void(int)>;

  // Takes the same plain result callback as the saving and deleting calls, since there is no data
  // to hand back.
  void InitializeAsync(std::uint64_t userHandle, const std::string& serviceId, const ResultCallback& callback);
  void GetQuotaAsync(const std::function<void(int, std::int64_t)>& callback);
  void QueryContainers(const std::string& containerNamePrefix,
                       const std::function<void(int, std::vector<std::string>)>& callback);
  void QueryContainerBlobs(const std::string& containerName,
                           const std::function<void(int, std::map<std::string, std::uint32_t>)>& callback);
  // The blob is passed to the callback by value, so the receiver may keep or move it.
  void Load(const std::string& containerName, const std::string& blobName,
            const std::function<void(int, Bytes)>& callback);
  void Save(const std::string& containerName, const std::string& blobName, const Bytes& blob,
            const ResultCallback& callback);
  // The three overloads name a whole container, one blob in it, or several blobs in it.
  void Delete(const std::string& containerName, const ResultCallback& callback);
  void Delete(const std::string& containerName, const std::string& blobName, const ResultCallback& callback);
  void Delete(const std::string& containerName, const std::vector<std::string>& blobNames,
              const ResultCallback& callback);
  // Takes blobs to write and blob names to delete for one container in a single call, with one
  // result for both.
  void Update(const std::string& containerName, const std::map<std::string, Bytes>& blobsToSave,
              const std::vector<std::string>& blobsToDelete, const ResultCallback& callback);
};
