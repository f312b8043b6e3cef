#pragma once

#include "tests/support/Certificate.h"
#include "tests/support/ChildProcess.h"

namespace qz::test {

/// A real web server that serves a folder over TLS on a free loopback port, every file as an octet stream.
class Nginx {
public:
    /// A `bytesPerSecond` above 0 limits each connection.
    Nginx(const std::string& folder, const Certificate& certificate, int bytesPerSecond = 0);

    std::string Url(std::string_view path) const;
    /// The "Range" header of each request that has ended, as in "bytes=0-99".
    std::vector<std::string> Ranges() const;

private:
    TempFolder scratch_;
    int port_;
    std::optional<ChildProcess> process_;
};

}  // namespace qz::test
