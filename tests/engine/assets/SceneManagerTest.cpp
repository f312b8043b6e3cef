/*
 * Exercises loading, adding, replacing and unloading scenes, and starting a package, against a
 * small set of content built by the fixture. The fixture writes the files and settings and records
 * the SceneLoaded announcements, so a test can compare what was announced with the scenes that are
 * live. Loading by name needs the scene's bundle to be open, which OpenAll sees to;
 * Package::LoadFirstScene is tested without it. Failures are checked through the return value and
 * the logged text together.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/Package.h"
#include "engine/platform/Application.h"
#include "runtime/io/File.h"
#include "tests/engine/assets/ContentTest.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Scenes : public ContentTest {
protected:
    Scenes() {
        content.AddImage("Art/Sky.png", 512, 512)
            .Add("UI/Sign.template.json", R"({"Card": {"sprite": "@Art/Sky"}})")
            .Add("scene/Town.scene.json",
                 R"({"Mayor": {"Card": {"cost": 4, "target": "/Sign"}}, "Sign": {"template": "@UI/Sign"}})")
            .Add("scene/Cave.scene.json", R"({"Bat": {}})")
            .Add("scene/Ruin.scene.json", R"({"Wall": {"Card": {"cost": true}}})")
            .Set("firstScene", "scene/Town")
            .Set("identifier", "com.example.town")
            .Set("version", "2.1.0")
            .Install();
        // Stores the name and the mode in one string, such as "Town Single", so that one
        // comparison covers both and their order.
        SceneManager::SceneLoaded() += [this](const Ref<Scene>& scene, LoadSceneMode mode) {
            announced.push_back(scene->Name() + " " + Value(mode).ToString());
        };
    }

    // The scenes come last because they build on the others: Town's Sign uses a template from the
    // ui bundle, whose sprite is in the art bundle.
    static void OpenAll() {
        for (const char* name : {"art.vessel3d", "ui.vessel3d", "scene/town", "scene/cave", "scene/ruin"})
            OpenPackaged(name);
    }

    std::vector<std::string> announced;
};

TEST_F(Scenes, AreAddedReplacedAndUnloaded) {
    OpenAll();
    const auto kept = GameObject::Create("Kept");
    KeepAcrossScenes(kept);
    const auto town = SceneManager::LoadScene("town");
    const auto mayor = GameObject::Find("/Mayor");
    EXPECT_EQ(CardAt(mayor)->costAtAwake, 4);
    // "/Sign" is looked up from the top of the scene. Sign is the second object in the file, hence
    // root 1, and Mayor can point to it although it comes later.
    EXPECT_EQ(CardAt(mayor)->target, town->Roots().at(1));

    const auto cave = SceneManager::LoadScene("Cave", LoadSceneMode::Additive);
    EXPECT_THAT(Scene::All(), ElementsAre(town, cave));
    EXPECT_EQ(Scene::Active(), town);
    // Names match without regard to case. The unload is deferred, so Bat can still be found until
    // the operation is finished.
    const auto unloading = SceneManager::UnloadSceneAsync("CAVE");
    EXPECT_TRUE(GameObject::Find("Bat"));
    Finish(unloading);
    EXPECT_FALSE(GameObject::Find("Bat"));

    // A load in the default Single mode destroys what the earlier scenes held, Mayor included, but
    // spares the object given to KeepAcrossScenes.
    const auto replacement = SceneManager::LoadScene("Cave");
    EXPECT_FALSE(mayor);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Active(), replacement);
    EXPECT_THAT(announced, ElementsAre("Town Single", "Cave Additive", "Cave Single"));
}

TEST_F(Scenes, AsynchronousLoadsArriveInTheOrderAsked) {
    OpenAll();
    const auto slow = SceneManager::LoadSceneAsync("Town");
    const auto quick = SceneManager::LoadSceneAsync("Cave", LoadSceneMode::Additive);
    EXPECT_TRUE(announced.empty());
    // Waiting for the later load must complete the earlier one too. In the other order, Town's
    // Single mode would throw out the Cave that had just been added.
    Finish(quick);
    EXPECT_TRUE(slow->IsDone());
    EXPECT_THAT(announced, ElementsAre("Town Single", "Cave Additive"));
}

TEST_F(Scenes, AFailedLoadKeepsTheLoadedOnes) {
    OpenAll();
    const auto cave = SceneManager::LoadScene("Cave");
    // Ruin exists but gives a boolean where cost needs a number; Moon is in no bundle.
    for (const auto& [name, error] :
         {std::pair("Ruin", "scene/Ruin.scene.json: Wall: Card: cost"), std::pair("Moon", "\"Moon\"")}) {
        EXPECT_FALSE(SceneManager::LoadScene(name));
        Finish(SceneManager::LoadSceneAsync(name));
        // Two logs, one from the direct load and one from the asynchronous one.
        EXPECT_EQ(TakeLogs(error), 2);
    }
    EXPECT_THAT(Scene::All(), ElementsAre(cave));
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(Scenes, ThePackageLoadsItsFirstOneWithItsIndirectDependencies) {
    EXPECT_EQ(Application::Get().identifier, "com.example.town");
    EXPECT_EQ(Application::Get().version, "2.1.0");
    EXPECT_EQ(Package::LoadFirstScene()->Name(), "Town");
    // 512 is the width given to Art/Sky.png, reached from the scene through the UI/Sign template.
    EXPECT_EQ(CardAt(GameObject::Find("Sign"))->sprite->texture->Width(), 512);

    // Starting the first scene does not leave its bundle open for later loads by name.
    EXPECT_FALSE(SceneManager::LoadScene("Town"));
    EXPECT_EQ(TakeLogs("No open bundle"), 1);
}

TEST_F(Scenes, AMissingOrDamagedPackageThrowsOneLineThatNamesTheFile) {
    const std::string package = Application::Get().packagedPath;
    const auto start = [&] {
        Package::Open(package);
        Package::LoadFirstScene();
    };
    for (const char* name :
         {"package.json", "builtin.resources", "AssetBundles/Android/Android", "AssetBundles/Android/art.vessel3d"}) {
        // The message has to name the damaged file and stay on one line.
        const auto failure = ThrowsMessage<Exception>(testing::AllOf(HasSubstr(name), testing::Not(HasSubstr("\n"))));
        const std::string path = package + "/" + name;
        const Bytes sound = ReadFile(path);
        RemoveFile(path);
        EXPECT_THAT(start, failure);
        // Half of the content stands for a file that was cut short, as opposed to one that is
        // absent.
        WriteAtomically(path, ByteView(sound).first(sound.size() / 2));
        EXPECT_THAT(start, failure);
        // Puts the file back, so that the next round fails because of its own file and not this
        // one.
        WriteAtomically(path, sound);
    }
}

}  // namespace
}  // namespace qz::test
