/*
 * Shows the current log in a panel and sends it to a server. Enabling the panel reads the file,
 * splits it into copies of TextTemplate and keeps the whole text in logString, from which OnCopy
 * and OnUpload take it; disabling drops both. The upload settings are static, so they can be set
 * before a panel exists and apply to all panels.
 */
#include "debug/log/DebugLogView.h"

#include "engine/net/FtpUpload.h"
#include "engine/net/Url.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "frame/core/log/LogStorage.h"
#include "runtime/Clock.h"
#include "runtime/io/File.h"
#include "runtime/text/DateTime.h"
#include "runtime/text/Text.h"

namespace qz {

using namespace engine;

void DebugLogView::Describe(TypeBuilder<DebugLogView>& type) {
    type.Field("TextTemplate", &DebugLogView::TextTemplate);
    type.Method("OnCopy", &DebugLogView::OnCopy);
    type.Method("OnClose", &DebugLogView::OnClose);
    type.Method("OnUpload", &DebugLogView::OnUpload);
}

void DebugLogView::SetFtpUploadParam(std::string playerName, std::string ftpAddress, std::string userName,
                                     std::string password) {
    PlayerName = std::move(playerName);
    FTPCONSTR = std::move(ftpAddress);
    FTPUSERNAME = std::move(userName);
    FTPPASSWORD = std::move(password);
}

void DebugLogView::OnEnable() {
    ShowLogFormFile();
}

void DebugLogView::ShowLogFormFile() {
    const std::string path = LogStorage::CurrentFilePath();
    LogStorage::CloseLogFile();
    std::string whole;
    try {
        if (!path.empty() && FileExists(path)) whole = ReadTextFile(path);
    } catch (const std::exception&) {
        // An unreadable log shows an empty panel.
    }
    // Without a template logString stays unset too, and copying or uploading then yields an empty
    // text.
    if (!TextTemplate) return;
    const Ref<Transform> content = TextTemplate->GetTransform()->Parent();
    Ref<Text> chunk;
    int lines = 0;
    std::string text;
    const auto flush = [&] {
        if (chunk) chunk->SetText(text);
    };
    for (const std::string& line : SplitLines(whole)) {
        // The length is tested before a line is added, so a chunk may run past the limit by its
        // last line. Lines of 100 characters make 100, 201 and 302 with the line breaks, so the
        // fourth starts a new chunk; 50 short lines make chunks of 21, 21 and 8.
        if (!chunk || lines >= kChunkLines || Utf16Length(text) > kChunkCharacters) {
            flush();
            const Ref<GameObject> made = Instantiate(TextTemplate->GetGameObject(), content, false);
            made->GetTransform()->SetLocalScale({1, 1, 1});
            made->SetActive(true);
            chunk = made->GetComponent<Text>();
            text.clear();
            lines = 0;
        }
        if (lines > 0) text += "\n";
        text += line;
        ++lines;
    }
    // The loop writes a chunk out when the next one starts, so the last one is still pending here.
    flush();
    if (const Ref<ScrollRect> scroll = TextTemplate->GetComponentInParent<ScrollRect>(true)) {
        scroll->SetVerticalNormalizedPosition(0);
    }
    logString = std::move(whole);
}

void DebugLogView::OnDisable() {
    if (TextTemplate) {
        const Ref<Transform> content = TextTemplate->GetTransform()->Parent();
        // Index 0 is left alone, so the template has to be the first child of the content.
        // Counting down keeps the remaining indexes valid, as DestroyImmediate removes the child
        // at once.
        for (int i = content->ChildCount() - 1; i > 0; --i) DestroyImmediate(content->GetChild(i)->GetGameObject());
    }
    logString.reset();
}

void DebugLogView::OnCopy() {
    Clipboard::SetText(logString.value_or(""));
}

void DebugLogView::OnClose() {
    GetGameObject()->SetActive(false);
}

void DebugLogView::OnUpload() {
    SaveToServer(PlayerName, logString.value_or(""));
}

std::string DebugLogView::UploadFileName(const std::string& playerName, const std::string& time) {
    std::string name = playerName + "_" + time + ".txt";
    for (char& c : name) {
        // Where char is signed, bytes of 0x80 and above are negative and would pass as control
        // characters, turning a Chinese name into underscores. As an example, player "A/B" at
        // "10:05:30" gives "A_B_10_05_30.txt".
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ' || c == '/' || c == ':' || c == '\\' || byte < 0x20 || byte == 0x7f) c = '_';
    }
    return name;
}

void DebugLogView::SaveToServer(const std::string& playerName, const std::string& text) {
    if (FTPCONSTR.empty()) {
        Console::Warning("没有设置上传的ftp信息, 请调用DebugLogUtility.SetLogUploadInfo");
        return;
    }
    const std::string time = Clock::UtcNow().ToLocalTime().ToString();
    Console::Log(time);
    // The player's name comes from outside: it stays one segment of the path, whatever it holds.
    const std::string fileName = UploadFileName(playerName, time);
    try {
        // No separator is added, so the address must end with its own slash. The escaping covers
        // the file name and leaves the address as it was given.
        FtpUpload::Store(FTPCONSTR + EscapeUrlPart(fileName), FTPUSERNAME, FTPPASSWORD, AsBytes(text),
                         std::chrono::milliseconds(kUploadTimeoutMs));
        // Only the file's name: the address may hold a user and a password.
        Console::Log("Log文件已保存到：" + fileName);
    } catch (const std::exception& error) {
        Console::Error(error.what());
    }
}

}  // namespace qz
