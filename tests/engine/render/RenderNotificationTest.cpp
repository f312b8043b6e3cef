/*
 * Records the notifications that scripts receive around drawing and compares them, in order, with
 * the expected sequence. Watchers on a camera and on a sprite write to one shared list, as does a
 * listener for the end of camera rendering. Tests step a frame and then take the list, which
 * empties it for the next comparison.
 */
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "runtime/text/Text.h"
#include "tests/support/EngineTest.h"

namespace qz::test {
namespace {

using namespace engine;

std::vector<std::string> heard;

// The exchange leaves an empty list behind, so each call returns only what came since the one
// before.
std::string Take() {
    return Join(" ", std::exchange(heard, {}));
}

/// Notes the drawing notifications of its object.
class Watcher : public Script {
    QZ_TYPE(Watcher, Script, "Test.Render.Watcher")

public:
    void OnPreCull() override { Note("PreCull"); }
    void OnPreRender() override { Note("PreRender"); }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override {
        // Source and destination are expected to be the same texture; a null or differing pair
        // shows up as "BadImage" in the compared text.
        Note(source && source == destination ? "Image" : "BadImage");
        image = source;
    }
    void OnPostRender() override { Note("PostRender"); }
    void OnWillRenderObject() override { Note("Will"); }
    void OnBecameVisible() override { Note("Visible"); }
    void OnBecameInvisible() override { Note("Invisible"); }

    std::shared_ptr<RenderTexture> image;

private:
    void Note(const std::string& what) { heard.push_back(Name() + "." + what); }
};

class RenderNotifications : public EngineTest {
protected:
    RenderNotifications() {
        Screen::Get().SetResolution(40, 40);
        RenderPipeline::drawsFrames = true;
        camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->GetGameObject()->AddComponent<Watcher>();
        sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Create(Texture2D::White(), {0, 0, 1, 1}, Vector2(0.5f), 1);
        sprite->GetGameObject()->AddComponent<Watcher>();
        // Puts the event into the same list as the notifications, which fixes its place between
        // PreRender and Image.
        RenderPipeline::EndCameraRendering() += [](Camera& drawn) { heard.push_back(drawn.Name() + ".End"); };
    }

    Ref<Camera> camera;
    Ref<SpriteRenderer> sprite;
};

TEST_F(RenderNotifications, ACameraTellsItsObjectAndWhatItSeesInTheOrderOfDrawing) {
    Step();
    EXPECT_EQ(Take(),
              "camera.PreCull sprite.Will camera.PreRender camera.End camera.Image camera.PostRender "
              "sprite.Visible");
    EXPECT_EQ(camera->GetGameObject()->GetComponent<Watcher>()->image, RenderTexture::OfScreen());
    // The sprite is still in view, so the second frame has no new "Visible".
    Step();
    EXPECT_EQ(Take(), "camera.PreCull sprite.Will camera.PreRender camera.End camera.Image camera.PostRender");

    // With a target texture set, the image handed to the script is that texture and not the
    // screen's.
    const auto target = RenderTexture::GetTemporary(8, 8);
    camera->targetTexture = target;
    Step();
    Take();
    EXPECT_EQ(camera->GetGameObject()->GetComponent<Watcher>()->image, target);
    camera->targetTexture = nullptr;
    RenderTexture::ReleaseTemporary(target);
}

TEST_F(RenderNotifications, VisibilityChangesOnceWhenNoCameraOrTheRendererStopsShowingIt) {
    Step();
    Take();
    // An empty mask hides the sprite from the only camera. "Invisible" comes after the camera has
    // finished, and once only.
    camera->cullingMask = 0;
    Step();
    EXPECT_EQ(Take(), "camera.PreCull camera.PreRender camera.End camera.Image camera.PostRender sprite.Invisible");
    Step();
    EXPECT_EQ(Take(), "camera.PreCull camera.PreRender camera.End camera.Image camera.PostRender");

    camera->cullingMask = ~0;
    Step();
    EXPECT_THAT(Take(), testing::EndsWith("sprite.Visible"));
    sprite->SetEnabled(false);
    // Disabling the renderer reports it at once, without waiting for a frame, and the next frame
    // does not repeat it.
    EXPECT_EQ(Take(), "sprite.Invisible");
    Step();
    EXPECT_EQ(Take(), "camera.PreCull camera.PreRender camera.End camera.Image camera.PostRender");
}

}  // namespace
}  // namespace qz::test
