/*
 * Tests the log panel from the written log file to the uploaded copy. The fixture replaces the
 * current log file with known lines, opens the panel through the menu and reads back the text
 * chunks it made. The upload tests start a small FTP peer as a child process, with or without a
 * certificate, and then compare the files in its folder, its output and the logged messages with
 * what is expected.
 */
#include "debug/DebugUtility.h"
#include "debug/log/DebugLogView.h"
#include "engine/net/Network.h"
#include "engine/ui/text/Text.h"
#include "frame/core/log/LogStorage.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/debug/DebugOverlay.h"
#include "tests/support/Certificate.h"
#include "tests/support/ChildProcess.h"

namespace qz::test {
namespace {

using namespace engine;

/// The overlay's log panel over a log file of the test's own lines.
class LogView : public DebugOverlay {
protected:
    void SetUp() override {
        DebugOverlay::SetUp();
        EnterDebugMode();
        view = canvas->GetTransform()->Find("LogView")->GetGameObject()->GetComponent<DebugLogView>();
    }

    /// The log file holds exactly these lines.
    void WriteLines(const std::vector<std::string>& lines) {
        // Writing and then closing ends the storage's own use of the file before its content is
        // replaced, so that earlier log output does not mix with the test's lines.
        LogStorage::WriteLog("");
        LogStorage::CloseLogFile();
        WriteAtomically(LogStorage::CurrentFilePath(), Join("\n", lines) + "\n");
    }

    /// Through the menu's built-in item, as a developer opens it.
    void Open() {
        TapSwitch();
        user.Tap(Item("日志文件"));
        ASSERT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    }

    std::vector<int> ChunkLines() const {
        std::vector<int> counts;
        const Ref<Transform> content = view->TextTemplate->GetTransform()->Parent();
        // Child 0 is the template that the chunks are made from, so counting starts at 1. Chunks
        // of an earlier opening may still hang below the parent although they are destroyed, and
        // they must not be counted.
        for (int i = 1; i < content->ChildCount(); ++i) {
            const Ref<Transform> chunk = content->GetChild(i);
            if (chunk->GetGameObject()->IsDestroyed()) continue;
            counts.push_back(
                static_cast<int>(SplitLines(chunk->GetGameObject()->GetComponent<Text>()->GetText()).size()));
        }
        return counts;
    }

    Ref<DebugLogView> view;
};

TEST_F(LogView, ShowsTheLogFileInChunksAfreshAtEachOpening) {
    std::vector<std::string> lines;
    for (int i = 0; i < 45; ++i) lines.push_back(Format("line {0}", i));
    WriteLines(lines);
    Open();
    // A chunk takes 21 lines, so 45 lines split into 21 + 21 + 3.
    EXPECT_THAT(ChunkLines(), testing::ElementsAre(21, 21, 3));
    EXPECT_EQ(view->logString, ReadTextFile(LogStorage::CurrentFilePath()));

    // A long line fills a chunk by itself.
    user.Tap(view->GetTransform()->Find("Close"));
    EXPECT_FALSE(view->logString);
    // The 400-character line ends the chunk that "before" has begun, which makes two lines, and
    // "after" starts the next one.
    WriteLines({"before", std::string(400, 'x'), "after"});
    Open();
    EXPECT_THAT(ChunkLines(), testing::ElementsAre(2, 1));
}

/// The FTP peer, over TLS with the certificate when one is given and without TLS otherwise; its home is "ftp".
std::unique_ptr<ChildProcess> StartFtpPeer(const std::string& folder, const Certificate* certificate) {
    std::vector<std::string> command{"/usr/bin/python3", QZ_SOURCE_DIR "/tests/debug/ftp_peer.py", folder + "/ftp",
                                     "dev", "s3cret-pass"};
    if (certificate) command.insert(command.end(), {certificate->File(), certificate->KeyFile()});
    // The target folder is made before the peer starts, so an upload finds it there.
    CreateFolder(folder + "/ftp/logs");
    auto server = std::make_unique<ChildProcess>(command);
    // The first line of output carries the port, so waiting for its line break is what allows
    // PortOf to be called right after this function.
    EXPECT_TRUE(server->WaitForOutput("\n")) << server->Output();
    return server;
}

std::string PortOf(const ChildProcess& server) {
    // The port is the last word of the first line; without any output there would be no first line
    // to take.
    return Split(SplitLines(server.Output()).front(), " ").back();
}

TEST_F(LogView, UploadsTheExactLogIntoTheConfiguredFolderWhateverThePlayerIsCalled) {
    const Certificate certificate;
    // The peer's certificate is made for this test, so TLS verification succeeds only once it is
    // named in the trust file.
    Network::SetTrustFile(certificate.File());
    const auto server = StartFtpPeer(folder.Path(), &certificate);
    const std::string port = PortOf(*server);

    // Without settings the upload only warns.
    WriteLines({"first", "zweite Zeile ü", "第三行"});
    Open();
    user.Tap(view->GetTransform()->Find("Upload"));
    // This has to come before SetLogUploadInfo, because it needs the state without any settings.
    EXPECT_EQ(TakeLogs("没有设置上传的ftp信息, 请调用DebugLogUtility.SetLogUploadInfo"), 1);

    // The player name is a path that climbs a folder. It must end up as part of the file name, as
    // ".._x_", and not choose where the file goes.
    DebugUtility::SetLogUploadInfo("../x", "ftp://127.0.0.1:" + port + "/logs/", "dev", "s3cret-pass");
    user.Tap(view->GetTransform()->Find("Upload"));
    EXPECT_EQ(TakeLogs("Log文件已保存到：.._x_"), 1);
    const std::vector<std::string> uploaded = ListFiles(folder / "ftp/logs");
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_TRUE(Path::FileName(uploaded[0]).starts_with(".._x_")) << uploaded[0];
    // The lines hold German and Chinese letters, so this comparison also shows that the upload
    // keeps the text's bytes.
    EXPECT_EQ(ReadTextFile(uploaded[0]), *view->logString);
    EXPECT_THAT(*view->logString, testing::HasSubstr("第三行"));
    // ListFiles does not count the file inside "logs" here, so 0 means that nothing was written
    // one folder higher.
    EXPECT_EQ(ListFiles(folder / "ftp").size(), 0u);
    for (const LogLine& line : logs) {
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("s3cret")));
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("127.0.0.1:" + port))) << "the address is never logged";
    }
}

TEST(LogUpload, FileNamesStayOneNameInTheFolder) {
    // Each slash, backslash, blank, colon, tab or line-break character becomes one underscore, so
    // "\r\n" gives two. Dots stay, and an underscore joins the name and the time.
    EXPECT_EQ(DebugLogView::UploadFileName("../x", "12/29/2026 04:23:10"), ".._x_12_29_2026_04_23_10.txt");
    EXPECT_EQ(DebugLogView::UploadFileName("a\\b\r\nc\td", "t"), "a_b__c_d_t.txt");
}

TEST_F(LogView, NeverSendsTheAccountOrTheLogToAServerWithoutTrustedTls) {
    const Certificate trusted;
    const Certificate unknown;
    Network::SetTrustFile(trusted.File());
    // The first case offers no TLS at all; the second offers a certificate that the trust file
    // does not hold. Each must fail with its own message.
    for (const auto& [offered, error] :
         {std::pair<const Certificate*, std::string>{nullptr, "does not offer TLS"}, {&unknown, "certificate"}}) {
        const auto server = StartFtpPeer(folder.Path(), offered);
        DebugUtility::SetLogUploadInfo("dev", "ftp://127.0.0.1:" + PortOf(*server) + "/logs/", "dev", "s3cret-pass");
        DebugLogView::SaveToServer("dev", "the player's openID");
        EXPECT_EQ(TakeLogs(error), 1) << error;
        // The peer's output is searched for the login command: the connection has to end before
        // the account name is sent, not merely before the file is.
        EXPECT_THAT(server->Output(), testing::Not(testing::HasSubstr("command USER")));
        EXPECT_THAT(ListFiles(folder / "ftp/logs"), testing::IsEmpty());
    }
}

TEST_F(LogView, AFailedUploadIsLoggedAsAnError) {
    DebugUtility::SetLogUploadInfo("dev", "ftp://127.0.0.1:1/logs/", "dev", "s3cret-pass");
    DebugLogView::SaveToServer("dev", "text");
    EXPECT_EQ(TakeLogs("127.0.0.1"), 0) << "the address is never logged";
    // Leaving the address out must not swallow the failure: exactly one line still reports it.
    EXPECT_EQ(TakeLogs("Could"), 1);
}

}  // namespace
}  // namespace qz::test
