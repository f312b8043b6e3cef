#pragma once

#include "tests/support/TempFolder.h"

namespace qz::test {

/// A new self-signed server certificate and its key, as PEM files. Nobody trusts it until told to.
class Certificate {
public:
    /// The names for which it is valid.
    explicit Certificate(const std::string& names = "IP:127.0.0.1");

    std::string File() const { return folder_ / "certificate.pem"; }
    std::string KeyFile() const { return folder_ / "key.pem"; }

private:
    TempFolder folder_;
};

}  // namespace qz::test
