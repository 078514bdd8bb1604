// The note that cash prices are waived follows every way in which its screen can come to show a cash price or stop
// showing one, in the frame in which that happens.

#include <fmt/format.h>

#include <functional>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/platform/SdkManager.h"
#include "support/GameTest.h"

namespace {

using engine::Image;
using engine::Node;
using engine::Text;
using Build = game::SdkManager::EN_SdkType;

// Works on a small screen built from JSON, so that each source of a cash price can be changed
// alone.
class FreeNoteTest : public GameTest {
protected:
    static Node* Make(std::string_view json, Node* parent = nullptr) {
        return engine::Instantiate(engine::Template::FromJson("test", engine::Value::Parse(json)), parent);
    }
    // Both parts have to be on: the note's own image and its text child.
    static bool Shows(const Node& note) {
        return note.Require<Image>()->IsEnabled() && note.Require("Text")->IsActiveSelf();
    }
};

TEST_F(FreeNoteTest, ItShowsInTheFrameInWhichACashPriceComesOrGoes) {
    Game().UntilScene("TitleScene");
    game::SdkManager& payments = game::SdkManager::GetInstance();
    // Puts the build back on every way out, also when a Require fails by throwing: a shared_ptr
    // runs its deleter even for a null pointer. The old value is copied as the guard is made,
    // before the next line changes it.
    const std::shared_ptr<void> restore(nullptr, [&, build = payments.m_type](void*) { payments.m_type = build; });
    payments.m_type = Build::e_free;

    // At first nothing here is a cash price: the text has no amount and the coin is inactive.
    Node& screen = *Make(R"({"name": "screen", "children": [
        {"name": "price", "Text": {"text": "BUY"}},
        {"name": "prices", "children": [{"name": "coin", "active": false, "Image": {"sprite": "currency/cash"}}]},
        {"name": "note", "template": "shop/free_note"}]})");
    Node& note = *screen.Require("note");
    Node& coin = *screen.Require("prices/coin");
    Text& price = *screen.Require<Text>("price");
    Image& sign = *coin.Require<Image>();
    // Kept apart from the image, because later steps swap the picture, destroy the coin and still
    // need the cash sign for a new image.
    const engine::SpriteRef cash = sign.GetSprite();
    const engine::SpriteRef plain = engine::Sprite::Load("ui/pill");
    // Set by the step that builds a sign and used by the three steps after it, so those four
    // belong together in that order.
    Node* added = nullptr;

    // The steps build on each other: each starts from what the one before left. The price is
    // rewritten to "$ FREE" before the coin appears, for instance, so that from there on the sign
    // alone decides. No step may use the coin or its image after the one that destroys it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool shown;
    } kChanges[] = {
        {"nothing yet", [] {}, false},
        {"a price is written", [&] { price.SetText("BUY $0.99"); }, true},
        {"and its text disabled", [&] { price.SetEnabled(false); }, false},
        {"and enabled again", [&] { price.SetEnabled(true); }, true},
        {"and written without it", [&] { price.SetText("$ FREE"); }, false},
        {"the cash sign is shown", [&] { coin.SetActive(true); }, true},
        {"the build charges", [&] { payments.m_type = Build::e_jiDi; }, false},
        {"the build charges nothing again", [&] { payments.m_type = Build::e_free; }, true},
        {"the sign's picture is changed", [&] { sign.SetSprite(plain); }, false},
        {"and changed back", [&] { sign.SetSprite(cash); }, true},
        {"the sign's image is disabled", [&] { sign.SetEnabled(false); }, false},
        {"and enabled again", [&] { sign.SetEnabled(true); }, true},
        {"the sign's group is hidden", [&] { screen.Require("prices")->SetActive(false); }, false},
        {"and shown again", [&] { screen.Require("prices")->SetActive(true); }, true},
        {"the sign leaves the screen", [&] { coin.SetParent(nullptr); }, false},
        {"and comes back", [&] { coin.SetParent(screen.Require("prices")); }, true},
        {"the sign is destroyed", [&] { coin.DestroyNow(); }, false},
        {"a sign is built", [&] { added = Make(R"({"Image": {"sprite": "currency/cash"}})", &screen); }, true},
        {"and its image taken off", [&] { added->Require<Image>()->DestroyComponentNow(); }, false},
        {"and a sign's image put on", [&] { added->Add<Image>()->SetSprite(cash); }, true},
        {"and the node destroyed", [&] { added->DestroyNow(); }, false},
        {"a sign is built under the note itself", [&] { Make(R"({"Image": {"sprite": "currency/cash"}})", &note); },
         false},
    };
    for (const auto& [change, make, shown] : kChanges) {
        SCOPED_TRACE(change);
        make();
        // A single frame, so a note that followed the change one frame late would fail here.
        Game().Step();
        EXPECT_EQ(Shows(note), shown);
        // And it stays so while nothing changes.
        Game().Step();
        EXPECT_EQ(Shows(note), shown);
    }
    // Goes before the guard above restores the build, as that runs only when the function ends.
    screen.DestroyNow();
}

}  // namespace
