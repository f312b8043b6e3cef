#include "client/lang/LangManager.h"
#include "client/lang/LangWidgets.h"
#include "client/launcher/FixedLanguageUtility.h"
#include "client/launcher/MultiLanComponents.h"
#include "client/storage/SettingStorage.h"
#include "engine/platform/Device.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/graphics/RawImage.h"
#include "frame/core/model/InstanceManager.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using namespace engine;

using Languages = test::UnstartedFrameworkTest;

TEST_F(Languages, AStoredChoiceWinsUnlessItIsNoLanguage) {
    const std::tuple<int, Language, Language> cases[] = {{0, Language::Unspecified, Language::ChineseSimplified},
                                                         {14, Language::Thai, Language::English},
                                                         {53, Language::Thai, Language::Thai}};
    for (const auto& [stored, preset, expected] : cases) {
        SettingStorage::SetInt(SettingConst::Language, stored);
        InstanceManager::GetController<LanguageController>()->InitLanguage(preset);
        EXPECT_EQ(LanguageHelper::Model()->language, expected);
    }
}

TEST_F(Languages, WidgetsShowTheLanguageOfTheLastRefresh) {
    content.AddImage("Assets/Art/English/Flag.png", 2, 2).AddImage("Assets/Art/Thai/Flag.png", 8, 8);
    Start();
    test::MakeObject(R"({"LanguageComponent": {"language": "English", "localImageRootPath": "Assets/Art"}})");
    const auto panel = test::MakeObject(R"({"RectTransform": {}, "children": {
        "Label": {"active": false, "RectTransform": {}, "Text": {}, "LangText": {"key": "hi"}},
        "Flag": {"RectTransform": {}, "Image": {}, "LangImage": {"imageName": "Flag.png"}}}})");

    // The English picture is still on its way.
    InstanceManager::GetController<LanguageController>()->SetLanguage(Language::Thai);
    LanguageHelper::Model()->textData->datas.Set("hi", "สวัสดี");
    LanguageUtility::RefreshLanguage(panel->GetTransform());
    const auto image = panel->GetComponentInChildren<Image>();
    ASSERT_TRUE(StepUntil([&] { return image->GetSprite() != nullptr; }));
    Step(20);

    EXPECT_EQ(image->MainTexture()->Width(), 8);
    EXPECT_EQ(panel->GetComponentInChildren<Text>(true)->GetText(), "สวัสดี");
    EXPECT_EQ(SettingStorage::GetInt(SettingConst::Language), 48);
}

TEST_F(Languages, AnImageAndARawImageOnOneObjectBothShowThePicture) {
    content.AddImage("Assets/Art/English/Flag.png", 4, 2);
    Start();
    test::MakeObject(R"({"LanguageComponent": {"language": "English", "localImageRootPath": "Assets/Art"}})");
    const auto flag = test::MakeObject(R"({"RectTransform": {}, "Image": {}, "RawImage": {},
        "LangImage": {"imageName": "Flag.png"}})");
    const auto raw = flag->GetComponent<RawImage>();
    ASSERT_TRUE(StepUntil([&] { return raw->GetTexture() != nullptr; }));
    EXPECT_EQ(raw->GetTexture()->Width(), 4);
    EXPECT_EQ(flag->GetComponent<Image>()->MainTexture(), raw->GetTexture());
}

TEST_F(Languages, TheTablesOutliveACleanUpOfTheInstanceManager) {
    Start();
    test::MakeObject(R"({"LanguageComponent": {"language": "English", "localImageRootPath": "Assets/Art"}})");
    LanguageHelper::Model()->textData->datas.Set("hi", "Hello");
    std::vector<std::string> kept;
    InstanceManager::RemoveAllInstanceExceptRegistered(kept);
    EXPECT_EQ(LanguageHelper::GetText("hi"), "Hello");
    EXPECT_EQ(LanguageHelper::GetImage("a"), "Assets/Art/English/a");
    EXPECT_EQ(LangManager::instance()->getText("hi"), "Hello");
}

TEST_F(Languages, LauncherTextsFallBackToTheirDefaultsAndKeepTheFirstOfAKey) {
    content.Add("Assets/Game.Launcher/Res/data/FixedLanuages.json",
                R"({"1": {"name": "left", "thailand": "{0} left"}, "2": {"name": "left", "thailand": "again"}})");
    Start();
    EXPECT_EQ(FixedLanguageUtility::GetString("left", "{0}?", 3), "{0}?");
    EXPECT_EQ(TakeLogs("Fixed多语言strKey值错误---left"), 1);

    FixedLanguageUtility::InitData();
    ASSERT_TRUE(StepUntil([] { return FixedLanguageUtility::jdFixedLanguagesDic.Has("left"); }));
    EXPECT_EQ(FixedLanguageUtility::GetString(" left ", "?", 3), "3 left");
    EXPECT_EQ(LangManager::instance()->getText("left"), "{0} left");
    EXPECT_EQ(TakeLogs("发现重复的key2,请通知策划调整"), 1);
    EXPECT_EQ(TakeLogs("重复的keyleft"), 1);
}

TEST_F(Languages, LauncherColumnFollowsTheDeviceAndTheMap) {
    FixedLanguageUtility::jdFixedLanguageMap.Set(ToText(static_cast<int>(SystemLanguage::German)),
                                                 Json::Object({{"translation_language", " Germany "}}));
    for (const auto& [device, column] :
         {std::pair{"fr_FR", "thailand"}, {"de_AT", "germany"}, {"zh_TW", "chinesesimplified"}}) {
        Device::Get().language = device;
        FixedLanguageUtility::CurrentLanguage.clear();
        EXPECT_EQ(FixedLanguageUtility::GetCurLanguage(), column);
    }
}

TEST_F(Languages, LineFeedTextTakesTheLargestSizeThatShowsEverything) {
    const auto canvas = test::MakeObject(R"({"RectTransform": {}, "Canvas": {}, "children": {"Label": {
        "RectTransform": {"sizeDelta": [200, 70]},
        "Text_MultiLan": {"text": "one two three four five", "isLineFeed": true, "resizeTextForBestFit": true, "resizeTextMinSize": 10, "resizeTextMaxSize": 60}}}})");
    Canvas::ForceUpdateCanvases();
    const auto text = canvas->GetComponentInChildren<Text_MultiLan>();
    const TextGenerator& shown = text->CachedTextGenerator();
    EXPECT_EQ(shown.CharacterCountVisible(), 23);
    EXPECT_EQ(text->VisibleLines, 2);

    TextGenerationSettings larger = text->GetGenerationSettings({200, 70});
    larger.resizeTextForBestFit = false;
    larger.fontSize = shown.FontSizeUsed() + 1;
    TextGenerator trial;
    trial.Populate(text->GetText(), larger);
    EXPECT_LT(trial.CharacterCountVisible(), 23);
}

TEST_F(Languages, SpacingMovesEachCharacterFurtherThanTheLast) {
    VertexHelper mesh;
    for (int i = 0; i < 3; ++i) mesh.AddRect({0, 0, 1, 1}, {});
    test::MakeObject(R"({"TextSpacingTest": {"spacing": 2}})")->GetComponent<TextSpacingTest>()->ModifyMesh(mesh);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mesh.VertexAt(6 * i).position.x, 2 * i);
}

}  // namespace
}  // namespace qz
