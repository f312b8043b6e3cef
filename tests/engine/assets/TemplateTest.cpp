/*
 * Checks how JSON templates and assets turn into live objects: fields and references, nesting with
 * overrides, error messages, lookup of built-in resources, and freeing of what is unused. Tests
 * write content, install it, open the bundle and load from it; the first one builds an object
 * straight from a string instead. A loaded template stays dormant, and Instantiate makes the copy
 * that wakes up. The small types declared here give the loader an ambiguous name and an asset that
 * refers to a component.
 */
#include "engine/assets/Resources.h"
#include "tests/engine/assets/ContentTest.h"

namespace qz::test {
namespace {

using namespace engine;
using Templates = ContentTest;

// Shares the last part of its full name with OtherTwin, so the short name "Twin" in a template is
// ambiguous and has to be reported.
class Twin : public Script {
    QZ_TYPE(Twin, Script, "Test.Content.Twin")
};

class OtherTwin : public Script {
    QZ_TYPE(OtherTwin, Script, "Test.Elsewhere.Twin")
};

// An asset with a reference to a Card inside a template. The names registered in Describe are the
// keys its JSON file uses, and row shows that an asset can keep a template's component in use.
class ShopSettings : public Asset {
    QZ_TYPE(ShopSettings, Asset, "Test.Content.ShopSettings")

public:
    static void Describe(TypeBuilder<ShopSettings>& type) {
        type.Field("host", &ShopSettings::host);
        type.Field("row", &ShopSettings::row);
    }

    std::string host;
    Ref<Card> row;
};

TEST_F(Templates, SetFieldsAndReferencesBeforeAwake) {
    const auto root = MakeObject(R"({
        "layer": 5, "tag": "Shop",
        "Card": {"title": "@@home", "cost": 3, "target": "List/B", "others": ["List/A", "."], "part": "List:RectTransform"},
        "children": {"List": {"Transform": {"localScale": [2, 2, 2]}, "RectTransform": {"sizeDelta": [30, 40]}, "children": {
            "A": {"Test.Content.Card": [{"target": "../B"}, {"target": "/"}]},
            "B": {"active": false},
            "B2": {"name": "B"}}}}})");

    const auto card = CardAt(root);
    const auto list = root->GetTransform()->Find("List");
    // A doubled @ stands for a plain one, since a single @ would start a reference to an asset.
    EXPECT_EQ(card->title, "@home");
    // The value was in place before Awake ran, not filled in afterwards.
    EXPECT_EQ(card->costAtAwake, 3);
    EXPECT_EQ(root->layer, 5);
    EXPECT_EQ(root->tag, "Shop");
    // Children keep the order of the file, so index 1 is the entry "B". The entry "B2" is renamed
    // to "B" as well, yet "List/B" finds the first of the two, even though it is inactive.
    EXPECT_EQ(card->target, list->GetChild(1)->GetGameObject());
    EXPECT_FALSE(card->target->ActiveSelf());
    EXPECT_EQ(list->GetChild(2)->Name(), "B");
    // "." is the object that holds the reference, so the second entry is the card itself.
    EXPECT_EQ(card->others, (std::vector{CardAt(root, "List/A"), card}));
    // The part after the colon in "List:RectTransform" picks a component on the object that the
    // path leads to.
    EXPECT_EQ(card->part.Get(), list.Get());
    EXPECT_EQ(list->LocalScale(), Vector3(2));
    EXPECT_EQ(list->AsRect()->GetRect().Size(), Vector2(30, 40));
    // A list under a component's name adds one component per entry. "../B" starts at A, and "/"
    // means the top of the template.
    const auto twins = list->GetChild(0)->GetComponents<Card>();
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(twins[0]->target, card->target);
    EXPECT_EQ(twins[1]->target, root);
}

TEST_F(Templates, NestAcrossBundlesWithOverrides) {
    content.AddImage("Common/Frame.png")
        .AddImage("UI/Frame.png", 8, 8)
        .Add("Common/Button.template.json", R"({"Card": {"cost": 1, "sprite": "@Frame", "target": "Label"},
            "children": {"Label": {"Card": {"title": "OK", "cost": 7}}}})")
        .Add("UI/Shop.template.json", R"({"children": {
            "Plain": {"template": "@Common/Button"},
            "Buy": {"template": "@Common/Button", "Card": {"sprite": "@Frame", "others": ["../Plain/Label"]},
                    "children": {"Label": {"Card": {"title": "Buy"}}, "Badge": {}}}}})")
        .Install();
    // Opened before the ui bundle, whose template refers to Common/Button; a reference into a
    // closed bundle is an error.
    const auto common = OpenPackaged("common.vessel3d");
    const auto original = OpenPackaged("ui.vessel3d")->LoadAsset<GameObject>("shop");
    // Loading alone must not run Awake or make the template show up among the live objects, not
    // even among the inactive ones.
    EXPECT_FALSE(CardAt(original, "Buy")->costAtAwake);
    EXPECT_TRUE(GameObject::All(true).empty());

    const auto shop = Instantiate(original);
    EXPECT_EQ(shop->Name(), "Shop(Clone)");
    // "@Frame" is resolved beside the file that says it: Plain keeps the Frame in Common, while
    // the override in Buy, written in a UI file, gets the one that is 8 pixels wide.
    EXPECT_EQ(CardAt(shop, "Plain")->sprite, common->LoadAsset<Sprite>("Frame"));
    EXPECT_EQ(CardAt(shop, "Buy")->sprite->rect.width, 8);
    EXPECT_EQ(CardAt(shop, "Buy")->costAtAwake, 1);
    // The inherited path "Label" leads to Buy's own child, not to the one under Plain or in the
    // original template.
    EXPECT_EQ(CardAt(shop, "Buy")->target, CardAt(shop, "Buy/Label")->GetGameObject());
    EXPECT_EQ(CardAt(shop, "Buy")->others.at(0)->title, "OK");
    EXPECT_EQ(CardAt(shop, "Buy/Label")->title, "Buy");
    // An override changes just the fields it names: title becomes "Buy" and cost stays 7.
    EXPECT_EQ(CardAt(shop, "Buy/Label")->cost, 7);
    // Label is merged into the child of the same name and Badge is added, which makes 2 children
    // rather than 3.
    EXPECT_EQ(shop->GetTransform()->Find("Buy")->ChildCount(), 2);
    // Asking for a component type gives the one on the template's root object.
    EXPECT_EQ(common->LoadAsset<Card>("Button").get(), CardAt(common->LoadAsset<GameObject>("Button")).Get());
}

TEST_F(Templates, AMistakeNamesFileObjectAndFieldAndLeavesNothing) {
    // Pairs the JSON of a child called Row with the start of the message it must cause. Some
    // depend on the surroundings: "../.." climbs from Row past the root Bad, "@Bad" as a template
    // names the very file it stands in, and the Closed bundle is installed but not opened.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Card": {"cost": "three"}})", "Card: cost: Expected"},
        {R"({"Card": {"cots": 3}})", "Card: cots: Card has no such field"},
        {R"({"Card": {"others": [".", "../Nobody"]}})", "Card: others[1]: There is no object at \"../Nobody\""},
        {R"({"Card": {"others": [".."]}})", "Card: others[0]: \"..\" has no Card"},
        {R"({"Card": {"target": "../.."}})", "Card: target: There is no object"},
        {R"({"Card": {"sprite": "@Bad"}})", "Card: sprite: There is no Sprite \"@UI/Bad\""},
        {R"({"Card": {"sprite": "@Closed/Frame"}})", "Card: sprite: The bundle \"closed.vessel3d\" is not open"},
        {R"({"Crad": {}})", "Crad: No component type is named \"Crad\""},
        {R"({"Twin": {}})", "Twin: \"Twin\" may be Test."},
        {R"({"layer": 32})", "layer: Expected a number from 0 to 31"},
        {R"({"template": "@Bad"})", "template: UI/Bad.template.json: It refers to itself"},
        {"3", "Expected an object"},
    };
    content.AddImage("Closed/Frame.png");
    for (const auto& [child, message] : cases) {
        // Writes the faulty file anew and installs it before the bundle is opened, so each round
        // reads its own case.
        content.Add("UI/Bad.template.json", std::string(R"({"children": {"Row": )") + child + "}}").Install();
        EXPECT_FALSE(OpenPackaged("ui.vessel3d")->LoadAsset("Bad"));
        // Kept so that a mismatch shows the text that was really logged.
        const std::string logged = logs.empty() ? "" : logs.back().text;
        EXPECT_EQ(TakeLogs(std::string("UI/Bad.template.json: Bad/Row: ") + message), 1) << logged;
        // No half-built object may remain in the dormant scene once the load has failed.
        EXPECT_TRUE(Scene::Dormant()->Roots().empty());
    }
}

TEST_F(Templates, BuiltInResourcesAreFoundByNameFromCodeAndFromContent) {
    content.AddImage("Resources/Icons/Coin.png")
        .Add("Resources/Row.template.json", R"({"Card": {"sprite": "Icons/Coin", "material": "@Plain"}})")
        .Add("Resources/Plain.mat.json", R"({"shader": "UI/Default", "renderQueue": 7})")
        .Add("Resources/Shop.asset.json", R"({"$type": "ShopSettings", "host": "shop.test", "row": "@Row"})")
        .Install();

    // The name matches regardless of case. The asset leads on to the Row template, which in turn
    // needs the sprite and the material.
    const auto settings = Resources::Load<ShopSettings>("shop");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->host, "shop.test");
    // The template names this sprite without an @, as a path below Resources, and gets the same
    // object that code gets from Resources::Load.
    EXPECT_EQ(settings->row->sprite, Resources::Load<Sprite>("Icons/Coin"));
    EXPECT_EQ(settings->row->sprite->Name(), "Coin");
    EXPECT_EQ(settings->row->material->shader, Shader::Find("UI/Default"));
    EXPECT_EQ(settings->row->material->renderQueue, 7);
    // The folder is part of the name, so "Coin" alone finds nothing. In the next line the name is
    // right but the asset is no Sprite, which also gives null.
    EXPECT_FALSE(Resources::Load<Sprite>("Coin"));
    EXPECT_FALSE(Resources::Load<Sprite>("Shop"));
}

TEST_F(Templates, CollectionFreesOnlyWhatNothingUses) {
    for (const char* name : {"Held", "HeldByPart", "Unused", "Cell", "Configured"}) {
        content.AddImage(std::string("UI/") + name + ".png");
        content.Add(std::string("UI/") + name + ".template.json",
                    std::string(R"({"Card": {"sprite": "@)") + name + "\"}}");
    }
    content.Add("UI/Row.template.json", R"({"Card": {"target": "@Cell"}})")
        .Add("UI/List.template.json", R"({"active": false, "Card": {"others": ["@Row"]}})")
        .Add("UI/Shop.asset.json", R"({"$type": "ShopSettings", "row": "@Configured"})")
        .Install();
    const auto bundle = OpenPackaged("ui.vessel3d");
    // The pointers returned by LoadAsset keep their assets in use, whether they point to the
    // object, to a component on it or to an asset that refers to another.
    const auto held = bundle->LoadAsset<GameObject>("Held");
    const auto part = bundle->LoadAsset<Card>("HeldByPart");
    const auto settings = bundle->LoadAsset<ShopSettings>("Shop");
    const auto list = Instantiate(bundle->LoadAsset<GameObject>("List"));
    // A Ref does not keep its target alive and reads as false once that is gone, so these three
    // can watch the collection without influencing it.
    const Ref<GameObject> unused = bundle->LoadAsset<GameObject>("Unused");
    const Ref<Texture2D> unusedTexture = bundle->LoadAsset<Texture2D>("Unused");
    const Ref<Texture2D> cellTexture = bundle->LoadAsset<Texture2D>("Cell");
    EXPECT_EQ(Resources::MemorySize(*unusedTexture), 4 * 4 * 4);

    Finish(Resources::UnloadUnusedAssets());
    EXPECT_FALSE(unused);
    EXPECT_FALSE(unusedTexture);
    EXPECT_FALSE(held->IsDestroyed());
    EXPECT_FALSE(part->IsDestroyed());
    EXPECT_TRUE(settings->row);
    // The chain runs from the inactive list in the scene through the Row template to the Cell
    // template and its texture. Collection has to follow all of it, through inactive objects too.
    EXPECT_TRUE(CardAt(list)->others.at(0)->target);
    EXPECT_TRUE(cellTexture);

    // Destroy takes effect during the step, so the collection has to come after it. Nothing then
    // holds the chain that led to the Cell texture.
    Destroy(list);
    Step();
    Finish(Resources::UnloadUnusedAssets());
    EXPECT_FALSE(cellTexture);
    // Freed content is not lost: the open bundle loads it again, together with its sprite and
    // texture.
    EXPECT_TRUE(CardAt(bundle->LoadAsset<GameObject>("Unused"))->sprite->texture);
}

}  // namespace
}  // namespace qz::test
