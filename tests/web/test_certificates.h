#pragma once
// Certificate authorities and server certificates made by a test, so the HTTPS tests trust
// exactly what they mean to.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

struct KeyFree {
  void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
};
struct CertificateFree {
  void operator()(X509* certificate) const noexcept { X509_free(certificate); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertificatePointer = std::unique_ptr<X509, CertificateFree>;

/// A server's certificate with its private key.
struct TestCertificate {
  KeyPointer key;
  CertificatePointer certificate;
};

class TestAuthority {
 public:
  explicit TestAuthority(const std::string& name);

  /// A server certificate for these host names; an address such as "127.0.0.1" goes in as an IP
  /// name, anything else as a DNS name.
  [[nodiscard]] TestCertificate Issue(const std::vector<std::string>& hostNames) const;
  /// Writes the authority's own certificate as PEM (what a client is told to trust).
  void WritePem(const std::filesystem::path& file) const;

 private:
  TestCertificate own_;
};

}  // namespace engine::testing
