/*
 * Checks the dialog that the download service opens when a download fails and no errorCall is set.
 * A test lets a download fail, looks at the dialog through DialogPart, then serves good data and
 * restarts by the confirm button or by a direct call. The end callback only counts, so one end in
 * total shows that the failure before it was not passed on as an end.
 */
#include "engine/ui/text/Text.h"
#include "frame/core/scene/GameObjectList.h"
#include "frame/net/download/HttpDownloadService.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/io/Digest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Noise.h"
#include "tests/support/UiTest.h"

namespace qz {
namespace {

using ::testing::StartsWith;

class DownloadRetryDialog : public test::UiTest {
protected:
    void TearDown() override {
        TakeLogs("[HttpDownloadService]");
        UiTest::TearDown();
    }

    std::shared_ptr<HttpDownloadService> Download() {
        const auto service = New<HttpDownloadService>();
        service->startDownloadService(
            server.Url("/file"), folder / "file", std::ssize(data), 5, nullptr, nullptr,
            [this](int, int, const std::string&) { ++ends; }, nullptr, 1, Crc32(AsBytes(data)));
        return service;
    }

    /// The child of that name in the one dialog that shows.
    Ref<engine::GameObject> DialogPart(std::string_view name) {
        const auto top = [&] { return system->PopManager->GetTopPopLayout(); };
        // Waits until the dialog is initialised, then a second longer, so that a second dialog
        // opened by another worker would show up in the count.
        EXPECT_TRUE(StepUntil([&] { return top() && top()->IsInited; }, 0.002));
        StepFor(1);
        EXPECT_EQ(system->PopManager->getPopCount(), 1);
        EXPECT_THAT(top()->Name, StartsWith("NotifyRetryDialog@HttpDownloadService ID_HASH:"));
        return top()->GetScript<GameObjectList>()->Find(name);
    }

    test::HttpServer server;
    const std::string data = test::Noise(3 << 20);
    int ends = 0;
};

TEST_F(DownloadRetryDialog, ShowsOnceForAWrongChecksumAndConfirmingItSucceeds) {
    // The body has the right length, so only the checksum can tell that it is wrong.
    server.Serve("/file", {.body = std::string(data.size(), 'x')});
    // The returned pointer is dropped, so the service has to stay alive without the test until the
    // dialog is confirmed.
    Download();
    EXPECT_EQ(DialogPart("content")->GetComponent<engine::Text>()->GetText(),
              "Failed to verify CRC, please try again!");
    EXPECT_FALSE(DialogPart("cancel")->ActiveSelf());

    server.Serve("/file", {.body = data});
    user.Tap(test::ScreenPoint(DialogPart("confirm")).position);
    ASSERT_TRUE(StepUntil([&] { return ends == 1; }, 0.002));
    EXPECT_TRUE(AsText(ReadFile(folder / "file")) == data);
    EXPECT_EQ(system->PopManager->getPopCount(), 0);
}

TEST_F(DownloadRetryDialog, ShowsOnceForManyErrorsAndGoesWithARestart) {
    const auto service = Download();
    DialogPart("content");
    service->AskRetryOrErrorCall("A later error");
    EXPECT_EQ(DialogPart("content")->GetComponent<engine::Text>()->GetText(),
              "Network request exception, please try again!");

    server.Serve("/file", {.body = data});
    service->restartDownloadService(false);
    // No frame is stepped in between: the restart itself closes the dialog.
    EXPECT_EQ(system->PopManager->getPopCount(), 0);
    EXPECT_TRUE(StepUntil([&] { return ends == 1; }, 0.002));
}

}  // namespace
}  // namespace qz
