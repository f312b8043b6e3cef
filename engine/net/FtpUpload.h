#pragma once

#include <chrono>
#include <string>

#include "runtime/io/Bytes.h"

namespace qz::engine {

/// One binary file sent to an FTP server ("STOR"), on a connection of its own that is closed afterwards, with TLS on
/// both of its connections and a certificate that the engine trusts. It blocks the calling thread until the server
/// has the file or `timeout` has passed; any thread.
class FtpUpload {
public:
    /// `url` is "ftp://host[:port]/folder/name", for a server that turns to TLS when asked (explicit FTPS), or
    /// "ftps://..." for one that speaks it from the start; its path is used as it stands, so a name from outside has
    /// to be escaped first. Throws IOException with the failure's kind, which names neither the server nor the account;
    /// a server without TLS is refused before the account is sent.
    static void Store(const std::string& url, const std::string& user, const std::string& password, ByteView content,
                      std::chrono::milliseconds timeout);
};

}  // namespace qz::engine
