/*
 * Loads a template whose components list assets and objects, and checks that the references
 * resolve and that lookup by name copes with duplicates, destroyed entries, wrong types and
 * unknown names.
 */
#include "widgets/misc/AssetLists.h"

#include "engine/assets/TextAsset.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::test {
namespace {

using namespace engine;

using AssetListsTest = EngineTest;

TEST_F(AssetListsTest, HoldWhatATemplateListsAndFindTheFirstThatExists) {
    TestContent()
        .AddImage("UI/Coin.png")
        .Add("UI/Rules.txt", "Play fair")
        .Add("UI/Row.template.json", "{}")
        .Add("UI/Lists.template.json", R"({
            "ObjectList": {"ObjectLst": ["@Rules", "@Row"]},
            "SpriteList": {"SpriteLst": ["@Coin"]},
            "UiImageList": {"ImgList": [{"Img": "Icon", "AssetName": "Coin", "V4": [1, 2, 3, 4]}]},
            "GameObjectHolder": {"GameObject1": "Icon"},
            "children": {"Icon": {"Image": {}}}})")
        .Install();
    // References are checked on an instance, so "Icon" has to lead to the instance's own child.
    const Ref<GameObject> copy = Instantiate(OpenPackaged("ui.vessel3d")->LoadAsset<GameObject>("Lists"));
    const Ref<Image> icon = copy->GetComponentInChildren<Image>();
    EXPECT_EQ(copy->GetComponent<SpriteList>()->ToArray().at(0)->Name(), "Coin");
    EXPECT_EQ(copy->GetComponent<UiImageList>()->ImgList.at(0).Img, icon);
    EXPECT_EQ(copy->GetComponent<GameObjectHolder>()->GameObject1, icon->GetGameObject());

    const auto list = copy->GetComponent<ObjectList>();
    EXPECT_TRUE(list->Get<GameObject>("Row"));
    const auto second = New<TextAsset>();
    second->SetName("Rules");
    // Two entries now share the name "Rules", and the earlier one wins while it exists.
    list->ObjectLst.push_back(second);
    ASSERT_EQ(list->Find("Rules"), list->ObjectLst[0]);
    // The destroyed asset keeps its place in the list, but lookup must pass over it and go on to
    // the second.
    DestroyImmediate(list->ObjectLst[0]);
    EXPECT_EQ(list->Get<TextAsset>("Rules"), second);

    // A name that is found with the wrong type gives null and two log lines: the failed conversion
    // and the object concerned.
    EXPECT_FALSE(list->Get<Sprite>("Rules"));
    EXPECT_EQ(TakeLogs("can not convert to asset type: Sprite"), 1);
    EXPECT_EQ(TakeLogs("asset obj is: Rules"), 1);
    // An unknown name also gives null, but logs that nothing was found, so the two failures can be
    // told apart.
    EXPECT_FALSE(list->Get<Sprite>("Gem"));
    EXPECT_EQ(TakeLogs("not find asset in ObjectList: Gem"), 1);
}

}  // namespace
}  // namespace qz::test
