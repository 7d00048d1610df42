/*
 * Builds P-256 certificates in memory with OpenSSL. Both kinds come from Make: the TestAuthority
 * constructor calls it without an issuer and keeps the self-signed result, and Issue passes that
 * result back in as the signer, so a client that trusts the PEM from WritePem can verify what
 * Issue returns. Checked failures throw std::runtime_error through Require.
 */
#include "web/test_certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace engine::testing {
namespace {

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("Cannot make a test certificate: ") + what);
}

// The context resolves symbolic values: "hash" is computed from the key of `certificate` and
// "keyid" is taken from `issuer`, so the public key must be set before this runs.
void AddExtension(X509* certificate, X509* issuer, int id, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str());
  Require(extension && X509_add_ext(certificate, extension, -1) == 1, value.c_str());
  // X509_add_ext stores a copy, so this one still has to be freed.
  X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`, signed by `issuer` (itself when null).
TestCertificate Make(const std::string& commonName, const TestCertificate* issuer,
                     const std::vector<std::pair<int, std::string>>& extensions) {
  static std::atomic<long> serial{1};
  TestCertificate made{KeyPointer(EVP_EC_gen("P-256")), CertificatePointer(X509_new())};
  Require(made.key && made.certificate, "out of memory");
  X509* certificate = made.certificate.get();
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
  // Valid from an hour ago, so a slightly slow clock still accepts it, until a day from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
  X509_set_pubkey(certificate, made.key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  const TestCertificate& signer = issuer ? *issuer : made;
  X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get()));
  for (const auto& [id, value] : extensions) AddExtension(certificate, signer.certificate.get(), id, value);
  // Signing comes last because the signature covers every field set above.
  Require(X509_sign(certificate, signer.key.get(), EVP_sha256()) > 0, "signing");
  return made;
}

bool IsAddress(const std::string& host) { return host.find_first_not_of("0123456789.") == std::string::npos; }

}  // namespace

TestAuthority::TestAuthority(const std::string& name)
    : own_(Make(name, nullptr,
                {{NID_basic_constraints, "critical,CA:TRUE"},
                 {NID_key_usage, "critical,keyCertSign,cRLSign"},
                 {NID_subject_key_identifier, "hash"}})) {}

TestCertificate TestAuthority::Issue(const std::vector<std::string>& hostNames) const {
  std::string alternativeNames;
  for (const std::string& host : hostNames)
    alternativeNames += (alternativeNames.empty() ? "" : ",") + std::string(IsAddress(host) ? "IP:" : "DNS:") + host;
  return Make(hostNames.front(), &own_,
              {{NID_basic_constraints, "critical,CA:FALSE"},
               {NID_key_usage, "critical,digitalSignature"},
               {NID_ext_key_usage, "serverAuth"},
               {NID_authority_key_identifier, "keyid"},
               {NID_subject_alt_name, alternativeNames}});
}

void TestAuthority::WritePem(const std::filesystem::path& file) const {
  std::FILE* out = std::fopen(file.c_str(), "w");
  Require(out, "opening the PEM file");
  const bool written = PEM_write_X509(out, own_.certificate.get()) == 1;
  // fclose runs first in the condition, so the file is closed even after a failed write, and
  // errors in flushing the buffer are noticed too.
  Require(std::fclose(out) == 0 && written, "writing the PEM file");
}

}  // namespace engine::testing
