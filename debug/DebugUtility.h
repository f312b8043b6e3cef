#pragma once

#include <string>

namespace qz {

/// What the client hands the debug tools: the log console's server command and the log upload's settings.
class DebugUtility {
public:
    /// The console command "ChangeServer <login> <game>", which sets both server addresses.
    static void ReigsterCommand();
    /// `ftpAddress` is the folder's address, to which the file name is appended. The user name and the password are
    /// never logged; the address appears in the line that reports a finished upload.
    static void SetLogUploadInfo(std::string playerName, std::string ftpAddress, std::string userName,
                                 std::string password);
};

}  // namespace qz
