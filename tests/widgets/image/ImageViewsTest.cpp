/*
 * Drives the image views against packaged pictures and a local HTTP server, and checks which
 * picture ends up shown and which callbacks run. Each picture has its own width, so the width of
 * the shown sprite tells which load won. Callbacks append words to one shared list, whose order
 * and length prove that replaced loads stayed silent. Loads advance only while the test steps
 * frames, so a test starts loads, steps until the view reports an end, and then compares. Held
 * answers are let go with Release to make an older request finish after a newer one.
 */
#include "engine/render/ImageCodec.h"
#include "engine/ui/graphics/Image.h"
#include "runtime/text/Format.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TestContent.h"
#include "tests/support/UiTest.h"
#include "widgets/image/NetImageView.h"
#include "widgets/image/UIImageBase.h"

namespace qz {
namespace {

using namespace engine;
using Fault = test::HttpResponse::Fault;

// Encodes a blue picture of the given width and 2 high; only the width matters, as the mark by
// which a test recognises it.
std::string Png(int width) {
    return std::string(AsText(EncodePng({width, 2}, std::vector<Color32>(width * 2, Color32{0, 0, 255, 255}))));
}

/// Two packaged pictures, 4 and 8 wide, and a server with pictures 3 ("/a.png"), 5 ("/b.png") and 7 ("/slow.png",
/// answered on Release) wide.
class ImageViews : public test::UiTest {
protected:
    // Pictures and answers are registered before a test body runs, and nothing is fetched until a
    // view asks for it.
    ImageViews() {
        content.AddImage("Art/Red.png", 4, 4, {255, 0, 0, 255}).AddImage("Art/Blue.png", 8, 8, {0, 0, 255, 255});
        server.Serve("/a.png", {.body = Png(3)});
        server.Serve("/b.png", {.body = Png(5)});
        server.Serve("/slow.png", {.body = Png(7), .fault = Fault::Hang});
        server.Serve("/never.png", {.body = Png(9), .fault = Fault::Hang});
    }
    // The destructor body runs before the members are destroyed, so held requests are let go while
    // the server still exists.
    ~ImageViews() override { server.Release(); }

    // Puts a 100 by 100 object on the stage with a graphic and the view T beside it. Format turns
    // each doubled brace into a single one, so AddView<UIImage>("Image") yields the components
    // RectTransform, Image and UIImage.
    template <class T>
    Ref<T> AddView(std::string_view graphic) {
        return AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [100, 100]}}, "{0}": {{}}, "{1}": {{}}}})",
                                 graphic, TypeOf<T>().Name()))
            ->template GetComponent<T>();
    }

    // The callback holds its own copy of the word but only a pointer to the fixture, so it may run
    // only while the fixture lives.
    Action Note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    // Waits for the load to end, in success or in failure, then steps one more frame. On a timeout
    // the && stops before that step and the result is false, so callers wrap it in ASSERT_TRUE and
    // check the outcome separately.
    bool Settle(const Ref<UIImageBase>& view) {
        return StepUntil([&] { return view->IsLoadedComplete(); }, 0.005) && (Step(), true);
    }

    // Gives 0 without a sprite, so a comparison fails with a readable number instead of following
    // a null pointer.
    static float WidthShown(const Ref<UIImage>& view) {
        const auto sprite = view->image->GetSprite();
        return sprite ? sprite->rect.width : 0;
    }

    test::HttpServer server;
    // Words in the order in which callbacks ran; a word that is absent means its callback was not
    // called.
    std::vector<std::string> heard;
};

TEST_F(ImageViews, LoadByAssetPathOnceAndTakeOnlyTheNewestPath) {
    const auto view = AddView<UIImage>("Image");
    view->Load("Art/Red.png", Note("red"));
    // The path is already being loaded, so this call is dropped together with its callback:
    // "again" is not heard below.
    view->Load("Art/Red.png", Note("again"));
    EXPECT_EQ(view->loadState, UIImageLoadState::Loading);
    ASSERT_TRUE(Settle(view));
    EXPECT_TRUE(view->IsLoadedSuccess());
    EXPECT_EQ(WidthShown(view), 4);
    EXPECT_EQ(heard, std::vector<std::string>{"red"});

    // A replaced load gives up its handle at once and delivers nothing, not even from the asset cache.
    view->Load("Art/Blue.png", Note("blue"));
    view->Load("Art/Red.png", Note("red again"));
    // Two loads were started since the last picture, yet one handle is held: the one for Blue left
    // the list when Red took its place.
    EXPECT_EQ(view->AutoReleaseList.size(), 1u);
    ASSERT_TRUE(Settle(view));
    // Leaves time for a late answer to the replaced load; it would show as a width of 8 or as the
    // word "blue".
    StepFor(0.2);
    EXPECT_EQ(WidthShown(view), 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"red", "red again"}));

    // Unloaded, the same path loads again; the picture shown stays until then.
    view->UnloadAsset();
    EXPECT_EQ(WidthShown(view), 4);
    view->Load("Art/Red.png", Note("reloaded"));
    ASSERT_TRUE(Settle(view));
    EXPECT_EQ(heard.back(), "reloaded");

    // An empty path starts no load: the state goes back to Unload and no asset is held.
    view->Load("", Note("empty"));
    EXPECT_EQ(view->loadState, UIImageLoadState::Unload);
    EXPECT_EQ(view->_loadedAsset, nullptr);
    // The callback runs after a failure too and is told nothing about it, so a caller has to read
    // loadState to know the outcome.
    view->Load("Art/Missing.png", Note("missing"));
    ASSERT_TRUE(Settle(view));
    TakeLogs("Missing");
    EXPECT_EQ(view->loadState, UIImageLoadState::LoadedFail);
    EXPECT_EQ(heard.back(), "missing");
}

TEST_F(ImageViews, ALoadBegunWhileAnotherFailsInsideItsCallIsTheOneKept) {
    const auto view = AddView<UIImage>("Image");
    // Without a folder there is no bundle, and the failure is told inside the call.
    view->Load("Red.png", [&] {
        heard.push_back("failed");
        // This inner Load runs while the outer one has not returned yet, so whatever the outer
        // call still does afterwards must not overwrite the state and handle set here.
        view->Load("Art/Blue.png", Note("blue"));
    });
    EXPECT_EQ(TakeLogs(" load asset bundle path"), 1);
    ASSERT_TRUE(view->_loadedAsset);
    // The asset's name is the path without its folder and extension.
    EXPECT_EQ(view->_loadedAsset->AssetName, "Blue");
    EXPECT_EQ(view->AutoReleaseList.size(), 1u);

    // So a newer load still replaces it whole.
    view->Load("Art/Red.png", Note("red"));
    EXPECT_EQ(view->AutoReleaseList.size(), 1u);
    ASSERT_TRUE(Settle(view));
    StepFor(0.2);
    EXPECT_EQ(WidthShown(view), 4);
    // "blue" is absent because its load was replaced before any frame was stepped.
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "red"}));
}

TEST_F(ImageViews, ShowTexturesInImagesAndRawImages) {
    const auto raw = AddView<UIRawImage>("RawImage");
    raw->Load("Art/Blue.png", Note("raw"));
    ASSERT_TRUE(Settle(raw));
    ASSERT_TRUE(raw->rawImage->GetTexture());
    EXPECT_EQ(raw->rawImage->GetTexture()->Width(), 8);

    const auto view = AddView<UIImage>("Image");
    // Handing the texture over directly skips loading; the view wraps it in a sprite covering the
    // full width of 8, with its pivot in the lower left corner.
    view->OnAsset(Cast<Texture2D>(raw->rawImage->GetTexture()));
    const auto sprite = view->image->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot, Vector2(0, 0));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(sprite->rect.width, 8);
    EXPECT_NE(view->ToLogObject(), "null");
}

TEST_F(ImageViews, LoadByUrlEndOnTheNewestAndReportAFailure) {
    const auto view = AddView<UIImage>("Image");
    // This answer is held by the server, so the request after it overtakes it.
    view->LoadHttp(server.Url("/slow.png"), Note("slow"));
    view->LoadHttp(server.Url("/a.png"), Note("a"));
    ASSERT_TRUE(Settle(view));
    // Now the older answer may arrive; if it were accepted, the width would change from 3 to 7.
    server.Release();
    StepFor(0.3);
    EXPECT_EQ(WidthShown(view), 3);
    EXPECT_EQ(heard, std::vector<std::string>{"a"});

    // A failed download ends the load and calls back; asked again, the URL is fetched anew.
    const std::string missing = server.Url("/missing.png");
    view->LoadHttp(missing, Note("404"));
    ASSERT_TRUE(Settle(view));
    EXPECT_GE(TakeLogs("404"), 1);
    EXPECT_EQ(view->loadState, UIImageLoadState::LoadedFail);
    EXPECT_EQ(heard.back(), "404");
    // The address is served only from here on, so the success below can come only from a second
    // request and not from a remembered failure.
    server.Serve("/missing.png", {.body = Png(5)});
    view->LoadHttp(missing, Note("found"));
    ASSERT_TRUE(Settle(view));
    EXPECT_TRUE(view->IsLoadedSuccess());
    EXPECT_EQ(WidthShown(view), 5);
}

TEST_F(ImageViews, ACircleImageViewShowsATextureByPathOrByUrl) {
    const auto view = AddView<UICircleImage>("CircleImage");
    ASSERT_TRUE(view->circleImage);
    view->Load("Art/Blue.png", Note("blue"));
    ASSERT_TRUE(Settle(view));
    ASSERT_TRUE(view->circleImage->sprite());
    EXPECT_EQ(view->circleImage->sprite()->rect.width, 8);
    // The URL load replaces the picture loaded by path: the width goes from 8 to 3, and both
    // callbacks are heard since the first load had ended.
    view->LoadHttp(server.Url("/a.png"), Note("a"));
    ASSERT_TRUE(Settle(view));
    EXPECT_EQ(view->circleImage->sprite()->rect.width, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"blue", "a"}));
    EXPECT_NE(view->ToLogObject(), "null");
}

/// A net image view whose child "image" starts with a packaged sprite.
class NetImages : public ImageViews {
protected:
    void SetUp() override {
        // The stage and the input helpers belong to the base fixture, so its set-up comes first.
        ImageViews::SetUp();
        view = AddToStage(R"({"RectTransform": {}, "NetImageView": {},
            "children": {"image": {"RectTransform": {"sizeDelta": [50, 50]}, "Image": {}}}})")
                   ->GetComponent<NetImageView>();
        ASSERT_TRUE(view->ImageGo);
        image = view->ImageGo->GetComponent<Image>();
    }

    NetImageView::LoadedCallback Report(std::string word) {
        // Records the word with "+" for success and "-" for failure, so one list shows both order
        // and outcome.
        return [this, word](const Ref<NetImageView>&, bool success) { heard.push_back(word + (success ? "+" : "-")); };
    }

    // True once the pending request has ended, also when it failed; LoadFailed tells the two
    // apart.
    bool Answered() {
        return StepUntil([&] { return view->IsLoaded(); }, 0.005);
    }

    Ref<NetImageView> view;
    Ref<Image> image;
};

TEST_F(NetImages, HideTheImageUntilThePictureArrivesAndKeepItHiddenOnFailure) {
    view->Load(server.Url("/a.png"), true, true, false, Report("a"));
    EXPECT_FALSE(view->ImageGo->ActiveSelf());
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(view->ImageGo->ActiveSelf());
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->rect.width, 3);
    // The pivot is the centre here, unlike the corner pivot UIImage gives a sprite made from a
    // texture.
    EXPECT_EQ(image->GetSprite()->pivot, Vector2(0.5f, 0.5f));

    view->Load(server.Url("/missing.png"), true, true, false, Report("missing"));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(TakeLogs("图片下载失败："), 1);
    TakeLogs("404");
    EXPECT_FALSE(view->ImageGo->ActiveSelf());
    EXPECT_TRUE(view->LoadFailed());
    EXPECT_EQ(heard, (std::vector<std::string>{"a+", "missing-"}));
}

TEST_F(NetImages, TakeOnlyTheNewestAnswerAndKeepACallbackSetInsideOne) {
    view->Load(server.Url("/slow.png"), false, false, false, Report("slow"));
    view->Load(server.Url("/a.png"), false, false, false, [this](const Ref<NetImageView>&, bool) {
        heard.push_back("a");
        // Starts the next load from inside the callback of the current one. The view must not
        // clear its callback after this returns, or "b+" would be lost.
        view->Load(server.Url("/b.png"), false, false, false, Report("b"));
    });
    // Waits for two words rather than for IsLoaded, since two loads have to report one after the
    // other.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }, 0.005));
    server.Release();
    StepFor(0.3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b+"}));
    EXPECT_TRUE(view->IsLoaded());
    EXPECT_EQ(image->GetSprite()->rect.width, 5);

    // The default picture comes back when asked for.
    const auto original = Sprite::Create(std::make_shared<Texture2D>(2, 2), {0, 0, 2, 2});
    image->SetSprite(original);
    // Remembers the sprite shown at this moment, so it has to follow SetSprite.
    view->SaveDefaultImageSprite();
    // The final argument asks for the saved sprite. The server holds this answer back, so the
    // sprite seen next can only be the saved one.
    view->Load(server.Url("/never.png"), false, false, false, nullptr, true);
    EXPECT_EQ(image->GetSprite(), original);
}

TEST_F(NetImages, ALoadStartedByTheCallbackStaysPendingUntilItsOwnAnswer) {
    view->Load(server.Url("/a.png"), false, false, false, [this](const Ref<NetImageView>&, bool success) {
        heard.push_back(success ? "a+" : "a-");
        view->Load(server.Url("/never.png"), false, false, false, Report("never"));
    });
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, 0.005));
    // Gives the view time to mark itself loaded by mistake once the first callback has returned.
    StepFor(0.2);
    EXPECT_FALSE(view->IsLoaded());
    EXPECT_EQ(heard, std::vector<std::string>{"a+"});
}

TEST_F(NetImages, ADestroyedViewGetsNoAnswer) {
    view->Load(server.Url("/slow.png"), false, false, false, Report("first"));
    view->Load(server.Url("/a.png"), false, false, false, Report("second"));
    // No frame is stepped between the loads and this line, so both requests are still open when
    // their view goes away.
    DestroyImmediate(view->GetGameObject());
    server.Release();
    StepFor(0.5);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace qz
