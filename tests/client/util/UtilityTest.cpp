/*
 * Exercises the client's small helpers one by one: text width, outlines, pictures fetched by
 * address, random numbers, times, textures and adapted sizes. The second fixture covers promise
 * chains, whose handlers write into a shared trace so that a test can compare the order in which
 * they ran. Picture loads and promises finish only while the test steps the system, so their
 * results must be awaited before they are checked.
 */
#include "client/util/ImageLoaderTool.h"
#include "client/util/Promise.h"
#include "client/util/TextTool.h"
#include "client/util/Texture2DUtility.h"
#include "client/util/TimeTools.h"
#include "client/util/TransformTool.h"
#include "client/util/Utils.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/text/Text.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Text.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/HttpServer.h"
#include "widgets/text/BetterOutline.h"

namespace qz {
namespace {

using namespace engine;
using testing::ElementsAre;

using Utility = test::FrameworkTest;

TEST_F(Utility, TextsAreMeasuredAndCutBetweenWholeCharacters) {
    // A Chinese character counts as two columns and an ASCII letter as one: 1 + 1 + 2 = 4.
    EXPECT_EQ(StringUtility::GetStringLength("ab中"), 4);
    EXPECT_EQ(Utils::GetStrLength("a中", 9), 3);
    EXPECT_EQ(Utils::LimitString("中文abc", 4), "中文");
    EXPECT_EQ(Utils::LimitString("中文abc", 5), "中文a");
    EXPECT_EQ(Utils::InterceptString("abc", 3), "abc");
    // The limit is in columns and the dots come on top of it: two characters fill 4 columns. Text
    // that fits gets no dots, and an emoji that would straddle the limit is dropped whole, since 1
    // + 2 exceeds 2.
    EXPECT_EQ(Utils::InterceptString("中文中文中", 4), "中文...");
    EXPECT_EQ(Utils::InterceptString("a😀😀", 2), "a...");
    logs.clear();
}

TEST_F(Utility, OutlineColoursGoToTheOutlineElseToTheBetterOutline) {
    using namespace engine;
    const Ref<GameObject> node = GameObject::Create();
    const Ref<Text> text = node->AddComponent<Text>();
    // The plain shadow is there to show that it is not taken for an outline; its colour must stay
    // at the default.
    const Ref<Shadow> shadow = node->AddComponent<Shadow>();
    const Ref<BetterOutline> better = node->AddComponent<BetterOutline>();
    // The first colour goes to the text and the second to the outline. Six hex digits give full
    // opacity.
    TextTool::setOutline(node, "FF8000", "00FF00");
    EXPECT_EQ(Color32(text->GetColor()), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(better->EffectColor()), Color32(0, 255, 0, 255));
    EXPECT_EQ(shadow->EffectColor(), Color(0, 0, 0, 0.5f));

    // Once a real Outline exists it takes the colour alone, so the BetterOutline keeps the green
    // of the first call.
    const Ref<Outline> outline = node->AddComponent<Outline>();
    TextTool::setOutline(node, "000000", "0000FF");
    EXPECT_EQ(Color32(outline->EffectColor()), Color32(0, 0, 255, 255));
    EXPECT_EQ(Color32(better->EffectColor()), Color32(0, 255, 0, 255));
}

TEST_F(Utility, TheBetterOutlineDrawsEightCopiesAroundTheGraphicBeneathIt) {
    using namespace engine;
    const Ref<BetterOutline> outline = GameObject::Create()->AddComponent<BetterOutline>();
    outline->SetEffectDistance({2, 3});
    outline->SetEffectColor(Color(1, 0, 0, 1));
    VertexHelper mesh;
    // The half-transparent white shows where the alpha comes from: the copies turn red but keep
    // the graphic's 128.
    mesh.AddRect({0, 0, 10, 10}, Color32(255, 255, 255, 128));
    outline->ModifyMesh(mesh);
    std::vector<Vertex> list;
    mesh.GetTriangleList(list);
    // Eight copies and the graphic make nine rectangles, each of two triangles with three
    // vertices: 54 in all.
    ASSERT_EQ(list.size(), 9u * 6u);
    std::vector<Vector2> offsets;
    for (std::size_t copy = 0; copy < 9; ++copy) {
        const Vertex& first = list[copy * 6];
        // Index 48 is 8 * 6, the first vertex of the ninth rectangle. That is the graphic itself,
        // last in the list and so drawn over its copies. Offsets are measured from it.
        offsets.push_back(Vector2(first.position.x, first.position.y) -
                          Vector2(list[48].position.x, list[48].position.y));
        EXPECT_EQ(first.color, copy < 8 ? Color32(255, 0, 0, 128) : Color32(255, 255, 255, 128)) << copy;
    }
    EXPECT_THAT(offsets, testing::UnorderedElementsAre(Vector2(2, 3), Vector2(0, 3), Vector2(-2, 3), Vector2(2, 0),
                                                       Vector2(-2, 0), Vector2(2, -3), Vector2(0, -3), Vector2(-2, -3),
                                                       Vector2(0, 0)));
}

TEST_F(Utility, APictureByUrlIsKeptOnlyWithTheExpectedDigest) {
    const Ref<QZBehaviour> view = GameObject::Create()->AddComponent<QZBehaviour>();
    test::HttpServer server;
    // The picture is two pixels wide, so a successful load answers "2".
    const std::string png(AsText(EncodePng({2, 1}, std::vector<Color32>(2))));
    server.Serve("/p.png", {.body = png});
    const std::string url = server.Url("/p.png");
    const std::string md5 = ToHex(Md5(AsBytes(png)));
    std::vector<std::string> answers;
    const auto load = [&](const std::string& digest) {
        // The answer may arrive during a later step, so each load waits until the list has grown
        // by one.
        const std::size_t before = answers.size();
        ImageLoaderTool::loadTexture(
            url,
            [&](const std::string&, const auto& image, const auto& error) {
                answers.push_back(image ? std::to_string(image->Width()) : error.value_or("none"));
            },
            digest, nullptr, view, false);
        EXPECT_TRUE(StepUntil([&] { return answers.size() > before; }, 0.005));
    };

    // A picture with the wrong digest is reported as an error and not cached, which is why the
    // next load reaches the server again and the request count ends at 2.
    load("00112233445566778899aabbccddeeff");
    EXPECT_FALSE(ImageLoaderTool::checkInCache(url));
    // The digest is compared without regard to case.
    load(ToUpper(md5));
    EXPECT_TRUE(ImageLoaderTool::checkInCache(url, md5));
    EXPECT_FALSE(ImageLoaderTool::checkInCache(url, "00112233445566778899aabbccddeeff"));
    // A picture kept under a digest is not found by a query that names none.
    EXPECT_FALSE(ImageLoaderTool::checkInCache(url));
    EXPECT_THAT(answers, ElementsAre("The MD5 of the picture is not 00112233445566778899aabbccddeeff", "2"));
    EXPECT_EQ(server.RequestCount(), 2);
    logs.clear();
}

TEST_F(Utility, RandomNumbersDifferWithinOneTick) {
    std::set<int> seen;
    // The upper bound is exclusive. No step happens inside the loop, so a generator seeded from
    // the clock on each call would keep repeating one number. With 200 draws, missing one of three
    // values is practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(Utils::Random(3, 6));
    EXPECT_THAT(seen, ElementsAre(3, 4, 5));
}

TEST_F(Utility, TimesCountAgainstTheServerClock) {
    EXPECT_EQ(TimeTools::formatSecondToHMS(3725), "01:02:05");
    EXPECT_EQ(TimeTools::formatSecondToMS(125), "02:05");

    constexpr int kNow = 1'700'000'000;
    system->SyncServerTime(kNow);
    // A moment equal to the server's time already counts as expired.
    EXPECT_TRUE(TimeTools::isExpire(kNow));
    EXPECT_FALSE(TimeTools::isExpire(kNow + 600));
    // The result is in minutes: 7200 / 60 = 120.
    EXPECT_EQ(TimeTools::calculateSecondByTime(kNow - 7200), 120);
    EXPECT_EQ(TimeTools::calculateDayByTime(kNow - 3 * 86400), 3);
}

TEST_F(Utility, OnlyAnOversizedTextureShrinksWhenCompressed) {
    // A square of 886 has about as many pixels as 1024 x 768 (784996 against 786432), and the
    // latter keeps its width.
    for (const auto [height, expected] : {std::pair{1024, 886}, std::pair{768, 1024}}) {
        const Bytes jpeg = Texture2DUtility::CompressTexture2D(New<Texture2D>(1024, height), 80);
        // The width comes from the JPEG data, not from the 1 x 1 passed in.
        EXPECT_EQ(Texture2DUtility::Bytes2Texture(jpeg, 1, 1)->Width(), expected);
    }
}

TEST_F(Utility, AdaptedSizeComesFromTheNearestScaler) {
    const auto sizeFor = [](std::string_view object) {
        std::tuple<bool, float, float> size;
        // The callback must run before the call returns, because it writes to a local that is
        // returned right after.
        TransformTool::GetAdaptionSize(test::MakeObject(object),
                                       [&](bool found, float w, float h) { size = {found, w, h}; });
        return size;
    };
    EXPECT_EQ(sizeFor("{}"), std::tuple(false, 0, 0));
    EXPECT_EQ(sizeFor(R"({"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}})"), std::tuple(true, 720, 1300));
}

// Supplies chain links that note their run in the trace, so a test can read off which handlers
// ran, in what order and with what value.
class Promises : public test::FrameworkTest {
protected:
    /// Records its name, and then resolves with 1 or, for a name that ends in "!", rejects.
    Promise::Pointer Begin(std::string name) {
        // The name is captured by value because the body runs in a later step, after Begin() has
        // returned.
        return Promise::Create([=, this](Promise::ValueHandler resolved, Promise::ErrorHandler rejected) {
            trace.push_back(name);
            name.ends_with('!') ? rejected("no") : resolved(1);
        });
    }
    // Passes on the value plus one, or fails the chain, after noting what it received.
    Promise::NextHandler Add(bool fails = false) {
        return [=, this](const Value& data, Promise::ValueHandler next, Promise::ErrorHandler error) {
            trace.push_back("got " + data.ToString());
            fails ? error("bad") : next(data.As<int>() + 1);
        };
    }
    Promise::ErrorHandler Catch() {
        return [this](const std::string& error) { trace.push_back("caught " + error); };
    }
    Action Final() {
        return [this] { trace.push_back("final"); };
    }

    std::vector<std::string> trace;
};

TEST_F(Promises, StepsPassValuesOnAndAFailureEndsTheChain) {
    // The run yields 1, the first link turns it into 2 and the second fails on it. The link behind
    // Catch is skipped, while Final still runs.
    Begin("run")->Then(Add())->Then(Add(true))->Catch(Catch())->Then(Add())->Final(Final());
    EXPECT_TRUE(trace.empty());
    Step(3);
    EXPECT_THAT(trace, ElementsAre("run", "got 1", "got 2", "caught bad", "final"));

    trace.clear();
    Begin("run!")->Catch(Catch())->Then(Add())->Final(Final());
    Step(3);
    EXPECT_THAT(trace, ElementsAre("run!", "caught no", "final"));
}

TEST_F(Promises, InnerPromisesRunInTurnAndAllAreFreedAfterwards) {
    // Only weak pointers are held, so the test does not itself keep the chains alive. The second
    // promise starts after the first and its follow-up are done, and "c" starts after "b".
    const std::weak_ptr all =
        Promise::WhenAll({Begin("a")->Then(Add()), Begin("b")->ThenWithPromise(Begin("c"))})->Final(Final());
    const std::weak_ptr stuck = Promise::Default()->ThenWithPromise(Begin("d!"))->Final(Final());
    Step(20);
    // When "d!" runs relative to the other chain is left open, so it is taken out before the order
    // is compared. Just one "final" is expected although both chains carry a handler for it.
    std::erase(trace, "d!");
    EXPECT_THAT(trace, ElementsAre("a", "got 1", "b", "c", "final"));
    EXPECT_TRUE(all.expired());
    EXPECT_TRUE(stuck.expired());
}

}  // namespace
}  // namespace qz
