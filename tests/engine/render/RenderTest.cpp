/*
 * Checks three sides of rendering: how world points map to pixels, which quads particle emitters
 * give out, and what whole frames look like and cost. The picture tests build nodes from JSON over
 * one shared setting and draw through a small offscreen window, then read pixels back through a
 * PNG file or compare the statistics that a draw returns. Shadow and lamp colours are judged
 * against a reference pixel from the same scene, with a margin, so the tests do not depend on
 * exact shades. Where first-time work is counted, the order of draws matters, because an earlier
 * draw would already have done that work.
 */
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/platform/Input.h"
#include "engine/platform/Preload.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/gl/SpriteTextures.h"
#include "engine/render/images/Picture.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

// The point is given in the camera's own space, so its height over its depth is 1 / 10 whatever
// the pose. Half the field of view is 20 degrees, which puts it 0.1 / tan 20 = 0.275 of the half
// height above the middle: 360 + 360 * 0.275, about 459.
TEST_F(CameraTest, ScreenPointsAndTheDrawnViewAgree) {
    const Node* node = Build(R"({"position": [1, 2, 3], "rotation": [20, 90, 0], "Camera": {"fov": 40}})");
    const Camera& camera = *node->Get<Camera>();
    const Vec3 point = node->ToWorldPoint({2, 1, 10});

    const Vec3 screen = camera.WorldToScreen(point);
    EXPECT_NEAR(screen.y, 360 + 360 * 0.1f / std::tan(20 * kDegToRad), 0.01f);
    EXPECT_GT(screen.x, 640);
    // The third value is the depth along the view in world units, not a depth buffer value. It
    // turns negative behind the camera, where x and y alone would not give that away.
    EXPECT_NEAR(screen.z, 10, 1e-4f);
    EXPECT_LT(camera.WorldToScreen(node->ToWorldPoint({0, 0, -1})).z, 0);

    // The same point goes through the matrix used for drawing. Dividing by w gives -1 to 1, which
    // is moved to 0 to 1 and stretched to the screen, so the two routes must meet within a
    // hundredth of a pixel.
    const Vec4 clip = camera.GetView().worldToClip * Vec4(point, 1);
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(screen)), 0.01f);
}

// Runs a perspective view, one that keeps its width and a flat one, since each shapes the matrix
// in its own way.
TEST_F(CameraTest, TheScreenMatrixCarriesPointsAsWorldToScreenDoes) {
    for (const char* json :
         {R"({"position": [1, 2, 3], "rotation": [20, 90, 0], "Camera": {"fov": 40}})",
          R"({"position": [0, 5, 0], "rotation": [60, 0, 10], "Camera": {"fov": 90, "keepWidth": true}})",
          R"({"position": [1, 2, 3], "rotation": [0, 30, 0], "Camera": {"flatHalfHeight": 4}})"}) {
        const Node* node = Build(json);
        const Camera& camera = *node->Get<Camera>();
        for (const Vec3 local : {Vec3(0, 0, 1), Vec3(2, 1, 10), Vec3(-3, 2, 4), Vec3(0.5f, -7, 30)}) {
            const Vec3 point = node->ToWorldPoint(local);
            const Vec4 carried = camera.WorldToScreenMatrix() * Vec4(point, 1);
            const Vec3 screen = camera.WorldToScreen(point);
            // Only x and y are divided by w. The matrix leaves z as the plain depth, so it is
            // compared undivided with what WorldToScreen returns.
            EXPECT_LT(glm::distance(Vec2(carried) / carried.w, Vec2(screen)), 0.01f) << json << " " << local.x;
            EXPECT_NEAR(carried.z, screen.z, 1e-4f) << json;
        }
    }
}

class ParticleTest : public EngineTest {
protected:
    // The text is one whole JSON object, braces included, and becomes the only entry of the
    // emitter's layers.
    static ParticleEmitter& Emitter(const std::string& layer) {
        return *Build(R"({"ParticleEmitter": {"layers": [)" + layer + "]}}")->Get<ParticleEmitter>();
    }

    // Corners 0 and 2 lie across from each other, so their midpoint is the centre whatever the
    // quad's size or turn. The order of the quads is kept, which the stream test relies on to tell
    // old particles from new.
    static std::vector<Vec3> Centers(ParticleEmitter& emitter) {
        std::vector<Quad> quads;
        emitter.AddQuads({}, quads);
        std::vector<Vec3> centers;
        for (const Quad& quad : quads) centers.push_back((quad.corners[0].position + quad.corners[2].position) / 2.f);
        return centers;
    }
};

// After one second a particle has flown 4 * 1 along x and fallen 2 * 1 * 1 / 2 = 1, hence (4, -1,
// 0).
TEST_F(ParticleTest, ABurstFliesFallsEndsAndPlaysAgainWhenShown) {
    ParticleEmitter& emitter =
        Emitter(R"({"count": 3, "life": 1.5, "direction": [1, 0, 0], "speed": 4, "gravity": 2})");
    app.Run(1);
    ASSERT_EQ(Centers(emitter).size(), 3u);
    EXPECT_LT(Distance(Centers(emitter)[0], {4, -1, 0}), 0.1f);

    // This brings the time to 1.6 seconds, just past the life of 1.5, so nothing is left. Hiding
    // and showing the node must then start the burst over without any call to the emitter.
    app.Run(0.6f);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(Centers(emitter).empty());
    emitter.GetNode()->SetActive(false);
    emitter.GetNode()->SetActive(true);
    EXPECT_EQ(Centers(emitter).size(), 3u);
}

// Ten particles a second that live one second each settle at about ten alive. One more or less is
// allowed, as a birth and a death may fall on either side of a frame.
TEST_F(ParticleTest, AStreamStaysBehindAndDrainsOnceStopped) {
    ParticleEmitter& emitter = Emitter(R"({"rate": 10, "life": 1, "world": true})");
    app.Run(30);
    EXPECT_NEAR(Centers(emitter).size(), 10, 1);

    // With "world" set, particles stay where they were born. Half a second after the move the
    // oldest, at the front, still sits at x = 0, while the newest, at the back, was born near x =
    // 5.
    emitter.GetNode()->SetPosition({5, 0, 0});
    app.Run(0.5f);
    EXPECT_NEAR(Centers(emitter).front().x, 0, 1e-3f);
    EXPECT_GT(Centers(emitter).back().x, 3);

    // Stopping ends births but not lives: half a second later about half of the ten remain. At 1.1
    // seconds the last has died, and only then does the emitter count as no longer playing.
    emitter.Stop();
    app.Run(0.5f);
    EXPECT_NEAR(Centers(emitter).size(), 5, 1);
    app.Run(0.6f);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleTest, AMisspeltKeyIsAnError) {
    Build(R"({"ParticleEmitter": {"layers": [{"cuont": 3}]}})");
    // One unknown key is to be reported as one error, which the test declares so that the report
    // is not held against it.
    expectedErrors = 1;
}

/// Draws off screen: grey ground, seen from above with the sun low in -x.
class PictureTest : public EngineTest {
protected:
    // The keys go in front of a comma, so they must hold at least one JSON member. A caller with
    // nothing to set passes something harmless, such as a scale of 1.
    static Node* Block(const std::string& keys, const std::string& tint) {
        return Build("{" + keys + R"(, "MeshRenderer": {"model": "render/block", "tint": ")" + tint + "\"}}");
    }

    // Grain is off so that two pictures of the same scene can be compared closely. One test calls
    // this again by hand after loading another scene, so it should do nothing but build nodes.
    void SetUp() override {
        Build(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"hiddenLayers": ["UI"]},
                  "Environment": {"sunHeight": 35, "sunBearing": 270, "grain": 0}})");
        Block(R"("static": true, "position": [0, -1, 0], "scale": [100, 1, 100])", "#A0A0A0");
    }

    // Steps a frame first, so that what the test has just built, moved or switched off is in the
    // picture. The point must lie within the camera's view, as its pixel is looked up without a
    // check here.
    glm::ivec3 ColorAt(Vec3 point) {
        // The process id keeps test processes that run side by side from overwriting each other's
        // file.
        const auto file = std::filesystem::temp_directory_path() / ("picture" + std::to_string(getpid()) + ".png");
        app.Step();
        window.SaveScreenshot(file);
        const Picture picture = Picture::Read(file);
        std::filesystem::remove(file);
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
        // Screen y counts up from the bottom and picture rows count down from the top: in a
        // picture 180 high, screen y 0 is row 179.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }

    // Unlike ColorAt this steps no frame, so the scene is drawn just as the test left it.
    Picture Shot() {
        const auto file = std::filesystem::temp_directory_path() / ("shot" + std::to_string(getpid()) + ".png");
        window.SaveScreenshot(file);
        Picture picture = Picture::Read(file);
        std::filesystem::remove(file);
        return picture;
    }

    // A quarter of the 1280 by 720 canvas each way, so canvas units are divided by 4 to find a
    // pixel. The middle of the screen is pixel (160, 90).
    Window window{{.title = "", .width = 320, .height = 180, .offscreen = true, .icon = ""}};
};

// The light comes from -x, so the spot two units to that side of a block is lit and the one two
// units to the other side is in shadow. One block is static and one is not, as both must cast.
TEST_F(PictureTest, SceneryAndMovingThingsCastShadowsAwayFromTheSun) {
    Block(R"("static": true, "position": [0, 0, 5], "scale": [1, 2, 1])", "#FFFFFF");
    Node* crate = Block(R"("position": [0, 0, -5], "scale": [1, 2, 1])", "#FFFFFF");
    const int sunny = ColorAt({-2, 0, 5}).r;
    EXPECT_LT(ColorAt({2, 0, 5}).r, sunny - 30);
    EXPECT_LT(ColorAt({2, 0, -5}).r, sunny - 30);

    // Only the renderer is switched off, and the shadow has to go with it. The spot must return to
    // the sunny shade, give or take 2.
    crate->Get<MeshRenderer>()->SetEnabled(false);
    EXPECT_NEAR(ColorAt({2, 0, -5}).r, sunny, 2);
}

TEST_F(PictureTest, AMovingShadowFollowsItsCasterAcrossSceneryOfManyParts) {
    // Enough tiles for the scenery to be cut into small parts, each of which looks for moving shadows only if one may
    // fall on it.
    for (int x = -19; x <= 19; x += 2) {
        for (int z = -19; z <= 19; z += 2) {
            Block(R"("static": true, "position": [)" + std::to_string(x) + ", -0.4, " + std::to_string(z) +
                      R"(], "scale": [2, 1, 2])",
                  "#A0A0A0");
        }
    }
    // Taken before the crate exists, so no moving shadow can darken the reference.
    const int sunny = ColorAt({0, 0.1f, 0}).r;
    Node* crate = Block(R"("scale": [1, 2, 1])", "#FFFFFF");
    std::optional<Vec3> before;
    for (const Vec3 place : {Vec3(-8, 0, -5), Vec3(9, 0, 4), Vec3(-4, 0, 6), Vec3(5, 0, -7)}) {
        crate->SetPosition(place);
        EXPECT_LT(ColorAt(place + Vec3(2, 0.1f, 0)).r, sunny - 30) << "beside " << place.x << ", " << place.z;
        // The spot beside the place before must be lit again. This catches a part of the scenery
        // that goes on showing a shadow after its caster has left.
        if (before)
            EXPECT_NEAR(ColorAt(*before + Vec3(2, 0.1f, 0)).r, sunny, 2) << "beside " << before->x << ", " << before->z;
        before = place;
    }
}

// The ground's corners are tens of units from the lamp, far beyond its range of 6, so light worked
// out at the corners would miss the middle. The second spot is 14 units away along x and must stay
// as it was.
TEST_F(PictureTest, ALampLightsTheMiddleOfOneHugeFace) {
    const int unlit = ColorAt({7, 0, 3}).g;
    Build(R"({"position": [7, 2, 3], "PointLight": {"color": "#00FF00", "range": 6}})");
    EXPECT_GT(ColorAt({7, 0, 3}).g, unlit + 20);
    EXPECT_NEAR(ColorAt({-7, 0, 3}).g, unlit, 2);
}

TEST_F(PictureTest, ALaterCameraDrawsItsLayersOverTheFirstAndOverlaysCoverBoth) {
    // This block lies beneath the ground and on a layer that the first camera hides, so the middle
    // still shows grey.
    Block(R"("layer": "UI", "position": [0, -9, 0], "scale": 6)", "#FF0000");
    EXPECT_GT(ColorAt(kZero).g, 100);
    // Clearing only depth lets the buried block show over the ground while the first camera's
    // colours remain around it, as the check at x = 8 confirms. Both cameras share one pose, so a
    // world point falls on the same pixel for either.
    Build(
        R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"depth": 1, "clear": "depth", "layers": ["UI"]}})");
    EXPECT_LT(ColorAt(kZero).g, 60);
    EXPECT_GT(ColorAt({8, 0, 0}).g, 100);
    Build(R"({"template": "kit/canvas", "children": [{"Rect": {"size": [99, 99]}, "Image": {"color": "#2040C0"}}]})");
    // An overlay takes no light from the scene, so its colour arrives exactly as written.
    EXPECT_EQ(ColorAt(kZero), glm::ivec3(0x20, 0x40, 0xC0));
}

// Adds twenty more of each kind and expects the same number of calls. The triangles must grow more
// than tenfold, which proves that the additions were really drawn and not left out.
TEST_F(PictureTest, CopiesSceneryAndEffectsShareDrawCalls) {
    const auto addOneOfEach = [] {
        Block(R"("static": true)", "#FFFFFF");
        Block(R"("scale": 1)", "#FF8000");
        Instantiate("fx/explosion_small");
        Instantiate("fx/tracer");
    };
    addOneOfEach();
    const FrameStats few = window.Draw();
    for (int i = 0; i < 20; ++i) addOneOfEach();
    const FrameStats many = window.Draw();
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    EXPECT_GT(many.triangles, 10 * few.triangles);
}

// Each block here asks for something different: a plain tint, a mirrored scale that turns the
// triangles' winding around, see-through shading and another model. The first draw of them all
// must still find everything ready.
TEST_F(PictureTest, LoadingLeavesTheDriverNothingToCompileOrCopy) {
    Preload::RunShare(1);
    Block(R"("position": [3, 0, 0])", "#FF8000");
    Block(R"("position": [-3, 0, 0], "scale": [-1, 1, 1])", "#FF8000");
    Build(R"({"position": [0, 0, 3], "MeshRenderer": {"model": "render/block", "shading": "alpha"}})");
    Build(R"({"position": [0, 0, -3], "MeshRenderer": {"model": "units/civilian"}})");
    EXPECT_EQ(window.Draw().firstUses, 0);
}

// The first text has only the letters of "Wave", so the digits and signs of the second must have
// been rendered along with it. The count is per draw, which is why the later one can be zero.
TEST_F(PictureTest, OnceAScreenIsShownItsNumbersChangeWithoutRenderingGlyphs) {
    Node* canvas = Build(
        R"({"template": "kit/canvas", "children": [{"Rect": {"size": [600, 60]}, "Text": {"text": "Wave", "size": 24}}]})");
    EXPECT_GT(window.Draw().glyphsRendered, 0);
    canvas->GetInChildren<Text>()->SetText("Wave 2: 37/40, +15%");
    EXPECT_EQ(window.Draw().glyphsRendered, 0);
}

// At x = 5000 the picture is far outside the canvas, which ends 640 units from its middle. Showing
// it again at 0 proves that the same picture does cost a call when it is in sight.
TEST_F(PictureTest, APictureOutOfSightCostsNoDrawCall) {
    const int alone = window.Draw().drawCalls;
    const auto show = [](int x) {
        Build(R"({"template": "kit/canvas", "children": [{"Rect": {"at": [)" + std::to_string(x) +
              R"(, 0], "size": [99, 99]}, "Image": {"sprite": "ui/backdrop"}}]})");
    };
    show(5000);
    EXPECT_EQ(window.Draw().drawCalls, alone);
    show(0);
    EXPECT_GT(window.Draw().drawCalls, alone);
}

TEST_F(PictureTest, AfterLoadingSmallSpritesShareOnePageAndKeepTheirColours) {
    Preload::RunShare(1);
    const int alone = window.Draw().drawCalls;
    // Far apart in the packing, as the tallest go first.
    Build(R"({"template": "kit/canvas", "children": [
        {"Rect": {"at": [-400, 0], "size": [300, 300]}, "Image": {"sprite": "ui/bar_red"}},
        {"Rect": {"at": [0, 0], "size": [300, 300]}, "Image": {"sprite": "ui/bar_green"}},
        {"Rect": {"at": [400, 0], "size": [300, 300]}, "Image": {"sprite": "currency/diamond"}}]})");
    const auto file = std::filesystem::temp_directory_path() / ("sprites" + std::to_string(getpid()) + ".png");
    // Three sprites for one more call means that they come from one texture.
    EXPECT_EQ(window.Draw().drawCalls, alone + 1);
    window.SaveScreenshot(file);
    const Picture picture = Picture::Read(file);
    std::filesystem::remove(file);
    // The outer sprite stands 400 canvas units left of the middle, which is 100 pixels. Checking
    // its colour and its neighbour's shows that each is cut from its own part of the page.
    const glm::ivec3 red = picture.At(160 - 100, 90);
    const glm::ivec3 green = picture.At(160, 90);
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_GT(green.g, green.r + 40);
}

// Drives the sprite store directly, without a scene, to tell apart a frame within a scene and the
// first frame of a new one. The first argument of DropUnseen makes that difference, and the second
// lists what the new scene draws.
TEST_F(PictureTest, AnOffersPictureIsHeldWhileItsSceneLastsAndFreedAsASceneWithoutItBegins) {
    const gl::Device device;
    gl::SpriteTextures sprites(device);
    const SpriteRef offer = Sprite::Load("presentUI/gold_1");
    const SpriteRef other = Sprite::Load("presentUI/gold_2");
    ASSERT_TRUE(offer->Rests());
    // Both pictures are expected to take this many texels. Dividing the growth since the start by
    // it turns texels into a count of pictures, whatever the store held before.
    const std::size_t each = 560 * 280;
    const std::size_t none = sprites.TexelsApart();
    const auto held = [&] { return (sprites.TexelsApart() - none) / each; };

    // The batch refers to the sprite by plain pointer, so the sprite's own reference has to
    // outlive this list.
    const DrawList showsOther{.batches = {{.kind = UiBatch::Kind::Sprite, .sprite = other.get()}}};
    sprites.Packed(offer.get());
    sprites.DropUnseen(false, {});
    sprites.Packed(other.get());
    sprites.DropUnseen(false, {});
    sprites.DropUnseen(false, {});
    EXPECT_EQ(held(), 2u) << "while the scene lasts";
    sprites.DropUnseen(true, {&showsOther, 1});
    EXPECT_EQ(held(), 1u) << "what the new scene's first picture shows";
    sprites.DropUnseen(true, {});
    EXPECT_EQ(held(), 0u) << "after a scene without them";

    // The texture is gone by now, yet asking for it again must not touch a file, so what was read
    // has to be kept in some form after the texture is freed.
    const int files = Resources::AccessCount();
    sprites.Packed(offer.get());
    EXPECT_EQ(held(), 1u);
    EXPECT_EQ(Resources::AccessCount(), files) << "its file is read once";
}

TEST_F(PictureTest, AnOffersPictureShownAgainInAnotherSceneLooksTheSameAndReadsNoFile) {
    Preload::RunShare(1);
    const auto show = [] {
        Build(R"({"template": "kit/canvas", "children": [
            {"Rect": {"size": [300, 150]}, "Image": {"sprite": "presentUI/gold_1"}}]})");
    };
    // The picture without the offer guards the last check: if the offer failed to show both times,
    // the two later shots would match and prove nothing.
    const Picture bare = Shot();
    show();
    const Picture first = Shot();
    ASSERT_FALSE(first.pixels == bare.pixels);
    Scene::Load("Empty");
    app.Step();
    // Frames without the offer are drawn here, giving the renderer its chance to let the texture
    // go.
    window.Draw();
    window.Draw();
    SetUp();
    // Counted after the setting is rebuilt, so that only showing the offer can add to it.
    const int files = Resources::AccessCount();
    show();
    const Picture again = Shot();
    EXPECT_EQ(Resources::AccessCount(), files);
    EXPECT_TRUE(first.pixels == again.pixels);
}

// Drawing by kind saves calls only where the order cannot be seen. With the three apart, red and
// green go together and blue alone, for 2 calls. With all at x = -400, blue covers red and green
// covers blue, so they need 3.
TEST_F(PictureTest, SpritesAndShapesApartShareACallOfTheirKindAndOverlapsKeepTheirOrder) {
    Preload::RunShare(1);
    const int alone = window.Draw().drawCalls;
    const auto show = [](int shapeX, int laterSpriteX) {
        return Build(R"({"template": "kit/canvas", "children": [
            {"Rect": {"at": [-400, 0], "size": [300, 300]}, "Image": {"sprite": "ui/bar_red"}},
            {"Rect": {"at": [)" +
                     std::to_string(shapeX) + R"(, 0], "size": [300, 300]}, "Image": {"color": "#2040C0"}},
            {"Rect": {"at": [)" +
                     std::to_string(laterSpriteX) +
                     R"(, 0], "size": [100, 100]}, "Image": {"sprite": "ui/bar_green"}}]})");
    };
    const auto file = std::filesystem::temp_directory_path() / ("order" + std::to_string(getpid()) + ".png");
    const auto colorAt = [&](glm::ivec2 pixel) {
        window.SaveScreenshot(file);
        const Picture picture = Picture::Read(file);
        std::filesystem::remove(file);
        return glm::ivec3(picture.At(pixel.x, pixel.y));
    };
    struct Case {
        int shapeX, laterSpriteX;  // Canvas units; the screen shows a quarter of them.
        int drawCalls;
        glm::ivec2 shownGreen;
    };
    // Apart, the two sprites share a call. Stacked, the green one must come after the blue shape.
    for (const Case& c : {Case{0, 400, 2, {160 + 100, 90}}, Case{-400, -400, 3, {160 - 100, 90}}}) {
        Node* canvas = show(c.shapeX, c.laterSpriteX);
        EXPECT_EQ(window.Draw().drawCalls, alone + c.drawCalls) << c.shapeX;
        const glm::ivec3 green = colorAt(c.shownGreen);
        EXPECT_GT(green.g, green.b + 40) << c.shapeX;
        // Thirty pixels right of the shape's middle is still inside its half width of 37.5 but
        // outside the green sprite's 12.5, so blue shows there in both cases.
        const glm::ivec3 blue = colorAt({160 + c.shapeX / 4 + 30, 90});
        EXPECT_GT(blue.b, blue.r + 80) << c.shapeX;
        // Destroyed at once, so that the next case is again counted from the bare scene.
        canvas->DestroyNow();
    }
}

}  // namespace
}  // namespace engine
