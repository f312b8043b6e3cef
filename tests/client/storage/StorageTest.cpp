/*
 * Tests local persistence and configuration tables from saving to lookup. A single payload type,
 * Coins, goes through user files, settings and parsed tables, so a returned count shows which
 * source answered. The Storage tests use an engine fixture, while the ConfigTables tests use one
 * that is not started, so content can still be added before Start. Preload gathers what its base
 * class loads and counts the completions.
 */
#include "client/config/ConfigModel.h"
#include "client/storage/ConfigPreloadBase.h"
#include "client/storage/FileStorage.h"
#include "client/storage/ScriptableTable.h"
#include "client/storage/Setting.h"
#include "client/storage/SettingStorage.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

// Serves both as a saved object and as a configuration entry. The reflected field "count" is what
// the JSON in the tests names.
class Coins : public Object, public IConfig {
    QZ_TYPE(Coins, Object, "Test.Coins", IConfig)

public:
    static void Describe(TypeBuilder<Coins>& type) { type.Field("count", &Coins::count); }
    // The value has to hold a non-null shared_ptr<Coins>, since the pointer is dereferenced at
    // once.
    void SetData(const Value& data) override { count = data.As<std::shared_ptr<Coins>>()->count; }

    int count = 0;
};

std::shared_ptr<Coins> MakeCoins(int count) {
    auto coins = New<Coins>();
    coins->count = count;
    return coins;
}

using Storage = test::EngineTest;

TEST_F(Storage, FilesBelongToTheCurrentUserAndToTheirClass) {
    const auto signIn = [](std::string user) { InstanceManager::GetModel<LocalStorageModel>()->userKey = user; };
    signIn("ann");
    FileStorage::Save("purse", MakeCoins(5));
    FileStorage::SaveJson("bank", MakeCoins(7));
    EXPECT_EQ(FileStorage::Load<Coins>("purse")->count, 5);
    EXPECT_EQ(FileStorage::LoadJson<Coins>("bank")->count, 7);
    // The name exists, but it was saved as Coins, so asking for another class gives null rather
    // than a converted object.
    EXPECT_EQ(FileStorage::Load<ConfigManager>("purse"), nullptr);

    InstanceManager::GetManager().Reset();
    signIn("bob");
    EXPECT_EQ(FileStorage::Load<Coins>("purse"), nullptr);

    // A name that climbs out of its folder is refused with an exception. The user key is part of
    // the path too, so a backslash in it makes even the plain name "purse" fail below.
    EXPECT_THROW(FileStorage::Save("../purse", MakeCoins(1)), ArgumentException);
    signIn("a\\b");
    EXPECT_THROW(FileStorage::FormatPath("purse"), ArgumentException);
}

TEST_F(Storage, DefaultsServeOnlyForMissingKeys) {
    using Pointer = std::shared_ptr<Coins>;
    // The default is returned but not stored: the first read gives 1, and after 2 is saved the
    // same default no longer matters.
    EXPECT_EQ(SettingStorage::GetObject<Pointer>("purse", MakeCoins(1))->count, 1);
    SettingStorage::SetObject("purse", MakeCoins(2));
    EXPECT_EQ(SettingStorage::GetObject<Pointer>("purse", MakeCoins(1))->count, 2);
    EXPECT_TRUE(SettingStorage::RemoveSetting("purse"));
    EXPECT_FALSE(SettingStorage::RemoveSetting("purse"));

    Setting& setting = Setting::sharedInstance();
    // For a missing key the default -10000 is answered with 0, while 5 comes back unchanged.
    EXPECT_EQ(setting.getGlobalSettingInt("level", -10000), 0);
    EXPECT_EQ(setting.getGlobalSettingInt("level", 5), 5);
    EXPECT_TRUE(setting.getCanPlayEffectSound());
    setting.setCanPlayEffectSound(false);
    EXPECT_FALSE(setting.getCanPlayEffectSound());
}

TEST_F(Storage, TableCellsAreFoundByPositionOrColumn) {
    const auto table = New<ScriptableTable>();
    JsonMapper().ReadInto(*table, Json::Parse(R"({"head": ["id", "rate"], "data": [{"param": ["12a", "0.5"]}]})"));
    const auto& row = table->data().at(0);
    EXPECT_EQ(row["id"], "12a");
    // "12a" is not a number as a whole, so it reads as 0 and not as 12.
    EXPECT_EQ(row.GetInt(0), 0);
    EXPECT_EQ(row.GetFloat("rate"), 0.5f);
    // The row has columns 0 and 1. A position past them and a column that the head does not name
    // both give an empty text instead of throwing.
    EXPECT_EQ(row[2], "");
    EXPECT_EQ(row["none"], "");
}

class Preload : public ConfigPreloadBase {
    QZ_TYPE(Preload, ConfigPreloadBase, "Test.Preload")

public:
    void LoadAll(const std::vector<std::string>& paths) {
        // The count and the completion callback are set before the first Load, so that a load
        // which ends at once already finds them.
        configCount = CountOf(paths);
        onAllLoadComplete = [this] { ++completions; };
        for (const std::string& path : paths) {
            // The path is captured by copy because the callback can run in a later frame, when the
            // caller's temporary list is gone.
            Load(path, [=, this](const std::string& json) {
                texts[path] = json;
                CheckLoadComplete();
            });
        }
    }

    using ConfigPreloadBase::loadedAssets;
    using ConfigPreloadBase::ParseClientConfig;
    using ConfigPreloadBase::ParseShareConfig;
    using ConfigPreloadBase::ParseShareMapConfig;

    std::map<std::string, std::string> texts;
    int completions = 0;
};

using ConfigTables = test::UnstartedFrameworkTest;

TEST_F(ConfigTables, ComeFromTheRemoteConfigurationElseFromTheBundle) {
    // The bundled files have to be added before Start.
    content.Add("Assets/Data/a.json", "[1]").Add("Assets/Data/b.json", "[2]");
    Start();
    const auto remote = InstanceManager::GetModel<ConfigModel>();
    // Both names are listed but only a.json gets a remote value, so a.json reads "[3]" and b.json
    // falls back to the bundled "[2]". c.json is in neither place, and its failure must not hold
    // up the completion.
    remote->ConfigNameList = {"a.json", "b.json"};
    remote->setConfig("a.json", Json::Parse("[3]"));

    const auto preload = New<Preload>();
    preload->LoadAll({"Assets/Data/a.json", "Assets/Data/b.json", "Assets/Data/c.json"});
    ASSERT_TRUE(StepUntil([&] { return preload->completions > 0; }));
    // Further frames would expose a second completion.
    Step(5);
    EXPECT_EQ(preload->completions, 1);
    EXPECT_EQ(preload->texts["Assets/Data/a.json"], "[3]");
    EXPECT_EQ(preload->texts["Assets/Data/b.json"], "[2]");
    EXPECT_EQ(TakeLogs("配置表加载失败：Assets/Data/c.json"), 1);
    EXPECT_TRUE(preload->loadedAssets.empty());
    logs.clear();
}

TEST_F(ConfigTables, AreListsOrSingleEntries) {
    constexpr const char* kShared = R"({"1": {"count": 8}, "0": {"count": 9}})";
    Preload::ParseClientConfig<Coins, Coins>(R"([{"count": 1}, {"count": 2}])");
    EXPECT_EQ(ConfigHelper::Get<Coins>(1)->count, 2);
    // Two entries have the indexes 0 and 1, so index 2 is the first one out of range: it logs and
    // gives null.
    EXPECT_EQ(ConfigHelper::Get<Coins>(2), nullptr);
    EXPECT_EQ(TakeLogs("获取配置表数据长度异常，Index:2 Count:2"), 1);
    EXPECT_EQ(ConfigHelper::GetGlobal<Coins>(), nullptr);
    EXPECT_EQ(TakeLogs("未找到配置表：Coins"), 1);

    Preload::ParseShareConfig<Coins, Coins>(kShared);
    // Entries keep their order in the text, not that of their keys: index 0 is the entry under
    // "1", with 8.
    EXPECT_EQ(ConfigHelper::Get<Coins>(0)->count, 8);
    EXPECT_EQ(ConfigHelper::Get<Coins>([](const Coins& coins) { return coins.count > 8; })->count, 9);
    Preload::ParseShareMapConfig<Coins, Coins>(kShared);
    // Parsed as a map, the same text yields a single entry, the one under "0", with 9.
    EXPECT_EQ(ConfigHelper::GetGlobal<Coins>()->count, 9);
}

}  // namespace
}  // namespace qz
