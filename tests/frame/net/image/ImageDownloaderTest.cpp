/*
 * Runs image downloaders against a local HTTP server and compares the answers their callbacks
 * record with the number of requests the server saw. The width of an image serves as its version:
 * a test serves or plants a picture of another width, and the width in the answer then tells
 * whether it came from the server, the disk or memory. The fixture holds two downloaders of one
 * service, and a view whose release list keeps the delivered images. Answers() steps until
 * something is recorded and empties the record, while a look at answers straight after a request
 * proves that the callback ran inside the call.
 */
#include "frame/net/image/ImageDownloader.h"

#include "engine/render/ImageCodec.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/net/image/DownloadService.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/HttpServer.h"

namespace qz {
namespace {

using namespace ::testing;
using Downloader = std::shared_ptr<ImageDownloader>;

// The picture is one pixel high, so its width alone tells one body from another.
std::string Png(int width) {
    return std::string(AsText(engine::EncodePng({width, 1}, std::vector<engine::Color32>(width))));
}

Ref<QZBehaviour> NewView() {
    return engine::GameObject::Create()->AddComponent<QZBehaviour>();
}

class ImageCache : public test::FrameworkTest {
protected:
    void SetUp() override {
        Start();
        service = Services::GetService<DownloadService>();
        cache = service->GetDownloader(QZFrameConfig::Instance().GetDefautCacheInfo());
        friends = service->GetDownloader(DownloadCacheInfo::Friend_Cache());
        view = NewView();
        server.Serve("/a.png", {.body = Png(3)});
    }

    /// Records its name with the width of the image, or with "error".
    ImageDownloader::ImageCallback Callback(const std::string& name) {
        return [=, this](const std::string&, const ImageDownloader::Image& image, const auto& error) {
            // Exactly one of image and error may be set; both or neither fails the test.
            EXPECT_NE(image != nullptr, error.has_value());
            answers.push_back(name + (image ? std::to_string(image->Width()) : "error"));
        };
    }

    // The callback has an empty name, so its answer is the bare width, such as "3", or "error".
    void Ask(const Downloader& downloader, bool again = false, const std::string& fileName = "") {
        downloader->LoadFromCacheOrDownloadToBehaviour(url, false, Callback(""), again, fileName, view);
    }

    // Waits for the first answer, not for a certain number of them. The record is emptied so that
    // the next request starts from nothing.
    std::vector<std::string> Answers() {
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }, 0.005));
        return std::exchange(answers, {});
    }

    test::HttpServer server;
    std::string url = server.Url("/a.png");
    Ref<DownloadService> service;
    Downloader cache;
    Downloader friends;
    Ref<QZBehaviour> view;
    std::vector<std::string> answers;
};

// Three requests for one URL are made before any step, so they are all waiting when the one
// download finishes. The second is withdrawn with UnLoad, which is given the same callback object,
// and its view is destroyed as well.
TEST_F(ImageCache, MergesRequestsAndLeavesOutAViewThatHasGone) {
    const Ref<QZBehaviour> gone = NewView();
    const auto goneCallback = Callback("gone");
    cache->LoadFromCacheOrDownloadToBehaviour(url, false, Callback("first"), false, "", view);
    cache->LoadFromCacheOrDownloadToBehaviour(url, false, goneCallback, false, "", gone);
    cache->LoadFromCacheOrDownloadToBehaviour(url, false, Callback("third"), false, "", view);
    cache->UnLoad(url, goneCallback);
    engine::Destroy(gone->GetGameObject());

    EXPECT_THAT(Answers(), ElementsAre("first3", "third3"));
    Ask(cache);
    // No step lies between the request and this check, so the image in memory was handed over
    // within the call, and the request count stays at 1.
    EXPECT_THAT(answers, ElementsAre("3"));
    EXPECT_EQ(server.RequestCount(), 1);
    // One entry each for "first", "third" and the later request.
    EXPECT_EQ(view->AutoReleaseList.size(), 3u);
}

TEST_F(ImageCache, LoadsFromDiskWhenOfflineAndFetchesACorruptFileAgain) {
    Ask(cache);
    Answers();
    // Closing the system and getting a downloader anew leaves nothing in memory, as the count of 0
    // confirms. With the server dropping connections, the answer can then come from the file
    // alone.
    system->CloseSystem();
    cache = service->GetDownloader(DownloadCacheInfo::Temp_Cache());
    server.Serve("/a.png", {.fault = test::HttpResponse::Fault::Drop});
    EXPECT_EQ(cache->Count(), 0);
    Ask(cache);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("3"));
    EXPECT_EQ(server.RequestCount(), 1);

    cache->Remove(url);
    // The image is taken out of memory first, or the file would not be read. A PNG signature takes
    // 8 bytes and the header chunk 25, so 30 bytes end inside that chunk and the file cannot be
    // decoded. The server now offers width 4, which shows that the answer was fetched, and the
    // file must be replaced too.
    WriteAtomically(cache->GetLocalPath(url), Png(3).substr(0, 30));
    server.Serve("/a.png", {.body = Png(4)});
    Ask(cache);
    EXPECT_THAT(Answers(), ElementsAre("4"));
    EXPECT_EQ(AsText(ReadFile(cache->GetLocalPath(url))), Png(4));
}

TEST_F(ImageCache, LoadsAgainWhatItsLastViewHasReleased) {
    Ask(cache);
    Answers();
    // The view gives up its hold on the image. The next request is still answered within the call,
    // and the cache ends with one usable entry instead of a stale one beside a new one.
    view->DisposeReleaseList();
    Ask(cache);
    EXPECT_THAT(answers, ElementsAre("3"));
    EXPECT_TRUE(cache->GetValue(url));
    EXPECT_EQ(cache->Count(), 1);
}

// The download itself succeeds, but its body does not decode. The caller gets an error, and the
// URL must not count as cached afterwards.
TEST_F(ImageCache, AnswersAFailureAndCachesNothing) {
    server.Serve("/a.png", {.body = "no image"});
    Ask(cache);
    EXPECT_THAT(Answers(), ElementsAre("error"));
    EXPECT_FALSE(cache->CheckInCache(url));
    EXPECT_EQ(TakeLogs("obj is null"), 1);
    EXPECT_EQ(TakeLogs("isError result"), 3);
}

// The view goes while the download is under way and the callback is not withdrawn. The callback
// still gets its image, and the system's release list grows by one to hold it in place of the
// view.
TEST_F(ImageCache, HandsTheImageOfADestroyedViewToTheSystemManager) {
    const std::size_t before = system->AutoReleaseList.size();
    Ask(cache);
    engine::DestroyImmediate(view->GetGameObject());
    EXPECT_THAT(Answers(), ElementsAre("3"));
    EXPECT_EQ(TakeLogs("behaviour is null"), 1);
    EXPECT_EQ(system->AutoReleaseList.size(), before + 1);
}

// Holding the URL in one cache does not spare the other a request, so the server is asked twice.
// The new image also replaces the one in the first cache, which then answers 5 at once instead of
// 3.
TEST_F(ImageCache, LoadsWhatOnlyAnotherCacheHoldsAndRefreshesThatOne) {
    Ask(friends);
    Answers();
    server.Serve("/a.png", {.body = Png(5)});
    Ask(cache);
    EXPECT_THAT(Answers(), ElementsAre("5"));
    Ask(friends);
    EXPECT_THAT(answers, ElementsAre("5"));
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(ImageCache, LoadingAgainPassesTheFileOverButAnswersFromMemory) {
    // A planted file of width 9 would answer "9" if it were read; the request to load again gets 3
    // from the server.
    WriteAtomically(cache->GetLocalPath(url), Png(9));
    Ask(cache, true);
    EXPECT_THAT(Answers(), ElementsAre("3"));
    server.Serve("/a.png", {.body = Png(5)});
    Ask(cache, true);
    // The second request is answered from memory with the old width, yet it still sends a request
    // to the server, which the next check waits for.
    EXPECT_THAT(answers, ElementsAre("3"));
    EXPECT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
}

// Both caches wait for the same URL when one is destroyed. Its callback would have added
// "destroyed3"; the other's answer must arrive alone.
TEST_F(ImageCache, DestroyingOneCacheLeavesTheLoadsOfTheOthers) {
    cache->LoadFromCacheOrDownloadToBehaviour(url, false, Callback("destroyed"), false, "", view);
    Ask(friends);
    cache->Destroy();
    EXPECT_THAT(Answers(), ElementsAre("3"));
    EXPECT_FALSE(cache->CheckInCache(url));
}

TEST_F(ImageCache, NamesFilesByTheUrlOrTheCallerButNeverOutsideItsFolder) {
    EXPECT_THAT(cache->GetLocalPath("http://a/b.png"), EndsWith("/Cache/Temp/7B3091AD7F6E31ED0C4C9C624BF10304"));
    // The callback gets an optional error, so an empty one is recorded as "saved".
    cache->PreDownloadFromHttp(url, "own", [&](auto&, auto& error) { answers.push_back(error.value_or("saved")); });
    EXPECT_THAT(Answers(), ElementsAre("saved"));
    EXPECT_THAT(ListFiles(cache->CachePath), ElementsAre(EndsWith("/own")));

    // The name climbs out of this cache's own folder. It is reported as not cached, and a request
    // with it fails within the call.
    EXPECT_FALSE(friends->CheckInCache(url, "../Temp/own"));
    Ask(friends, false, "../Temp/own");
    EXPECT_THAT(answers, ElementsAre("error"));
    EXPECT_EQ(TakeLogs("obj is null"), 1);
}

TEST_F(ImageCache, EvictsPositionsInTurnAndKeepsTheNewestFiles) {
    const std::string small = QZFrameConfig::Instance().AppStoragePath() + "Small/";
    // The names are written out of alphabetical order, so that keeping "b" and "y" proves that age
    // decides and not the name.
    for (const char* name : {"z", "a", "y", "b"}) {
        WriteAtomically(small + name, name);
        // The file system's clock, which cannot be stepped, is coarse.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    cache = service->GetDownloader("Small", 2, 3);
    EXPECT_THAT(ListFiles(small), ElementsAre(EndsWith("/b"), EndsWith("/y")));

    // Three images fit. "3" pushes out the first position, leaving 1 2 3, and "4" pushes out the
    // second, leaving 1 3 4.
    for (const char* name : {"0", "1", "2", "3", "4"}) cache->AddToCache(name, New<engine::Texture2D>(), false);
    std::string kept;
    for (const auto& handle : cache->Memory().GetAllAsset()) kept += handle->AssetName;
    EXPECT_EQ(kept, "134");

    // With limits of zero the cache still holds the image added last.
    const Downloader none = service->GetDownloader("None", 0, 0);
    for (const char* name : {"0", "1"}) none->AddToCache(name, New<engine::Texture2D>(), false);
    EXPECT_EQ(none->Count(), 1);
}

}  // namespace
}  // namespace qz
