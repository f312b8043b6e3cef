/*
 * Draws a grid of 1,000 sprites through a camera and measures the steady frame: its allocations
 * and time when nothing changes, then its time on a large screen with one and with four samples a
 * pixel. Drawing is switched on explicitly in both benchmarks, before the first step.
 */
#include "bench/Bars.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "runtime/text/Format.h"
#include "tests/support/Sandbox.h"

namespace qz::bench {

using namespace engine;

QZ_BENCHMARK(UnchangedFrameOfSprites) {
    test::Sandbox sandbox;
    RenderPipeline::drawsFrames = true;
    GameObject::Create()->AddComponent<Camera>();
    const auto sprite = Sprite::Create(Texture2D::White(), {0, 0, 1, 1}, Vector2(0.5f), 10);
    for (int i = 0; i < 1000; ++i) {
        const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        // Fills 25 columns and 40 rows, relying on integer division for the row: sprite 30 is in
        // column 5 of row 1, at x = -1.5 and y = -3.8.
        renderer->GetTransform()->SetPosition({i % 25 * 0.2f - 2.5f, i / 25 * 0.2f - 4, 10});
    }
    // The first frames are left out, so that what is set up once does not count as a cost of the
    // unchanged frame.
    sandbox.Step(3);
    const Action frame = [&] { sandbox.Step(); };
    AtMost("Allocations in an unchanged frame of 1,000 sprites", CountAllocations(frame), 0, "");
    Note("Drawing that frame", BestSeconds(10, frame) * 1000, "ms");
}

QZ_BENCHMARK(FrameOfSlantedSpritesOnAPhoneScreenBySamples) {
    test::Sandbox sandbox;
    Screen::Get().SetResolution(1080, 2400);
    RenderPipeline::drawsFrames = true;
    GameObject::Create()->AddComponent<Camera>();
    const auto sprite = Sprite::Create(Texture2D::White(), {0, 0, 1, 1}, Vector2(0.5f), 10);
    for (int i = 0; i < 1000; ++i) {
        const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->GetTransform()->SetPosition({i % 25 * 0.2f - 2.5f, i / 25 * 0.2f - 4, 10});
        // Turned by 30 degrees, the edges cut across pixels instead of running along them, which
        // is where several samples make a difference.
        renderer->GetTransform()->SetRotation(AngleAxis(30, Vector3(0, 0, 1)));
    }
    const Action frame = [&] { sandbox.Step(); };
    for (const int samples : {1, 4}) {
        RenderTexture::screenAntiAliasing = samples;
        // Lets the new sample count take effect in untimed frames before the timing starts.
        sandbox.Step(3);
        Note(Format("Drawing that frame with {0} samples a pixel", samples), BestSeconds(10, frame) * 1000, "ms");
    }
}

}  // namespace qz::bench
