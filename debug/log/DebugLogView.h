#pragma once

#include "frame/core/component/QZBehaviour.h"

namespace qz {

namespace engine {
class Text;
}  // namespace engine

/// A panel of the debug overlay that shows the current log file while it is enabled, copies it to the clipboard and
/// uploads it to an FTP server for a developer, with the settings handed over at run time.
class DebugLogView : public QZBehaviour {
    QZ_TYPE(DebugLogView, QZBehaviour, "QZDebug.DebugLogView")

public:
    /// The most lines, and the characters after which a chunk of text takes no further line.
    static constexpr int kChunkLines = 21;
    static constexpr int kChunkCharacters = 300;
    static constexpr int kUploadTimeoutMs = 10000;

    static void Describe(TypeBuilder<DebugLogView>& type);

    /// `ftpAddress` is the folder's address, to which the file name is appended.
    static void SetFtpUploadParam(std::string playerName, std::string ftpAddress, std::string userName,
                                  std::string password);
    /// Sends the text as "<player>_<local date and time>.txt". Blocks for up to 10 s; reports on the console and never
    /// throws.
    static void SaveToServer(const std::string& playerName, const std::string& text);
    /// The name under which SaveToServer stores a log taken at `time`, with every character that could leave the
    /// folder or break the command made '_'.
    static std::string UploadFileName(const std::string& playerName, const std::string& time);

    void ShowLogFormFile();
    void OnCopy();
    void OnClose();
    void OnUpload();

    /// A text of one chunk; its parent is the content of a vertical scroll view two levels above it.
    Ref<engine::Text> TextTemplate;
    /// The whole log while the panel is enabled.
    std::optional<std::string> logString;

    static inline std::string FTPCONSTR;
    static inline std::string FTPUSERNAME;
    static inline std::string FTPPASSWORD;
    static inline std::string PlayerName;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qz
