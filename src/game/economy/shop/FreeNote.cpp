#include "game/economy/shop/FreeNote.h"

#include <cctype>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/platform/SdkManager.h"

namespace game {
namespace {

constexpr std::string_view kCashSign = "currency/cash";

/// A dollar sign followed by a figure, as in "REVIVE $0.99".
bool WritesCashPrice(std::string_view text) {
    for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
        if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))) return true;
    }
    return false;
}

}  // namespace

bool FreeNote::CashPriceShows(const engine::Node& root, const engine::Node* except) {
    if (&root == except || !root.IsActive()) return false;
    const auto* image = root.Get<engine::Image>();
    if (image && image->IsEnabled() && image->GetSprite() && image->GetSprite()->Path() == kCashSign) return true;
    const auto* text = root.Get<engine::Text>();
    if (text && text->IsEnabled() && WritesCashPrice(text->GetText())) return true;
    for (const engine::Node* child : root.Children()) {
        if (CashPriceShows(*child, except)) return true;
    }
    return false;
}

void FreeNote::OnCreate() {
    m_plate = GetNode()->Require<engine::Image>();
    m_words = GetNode()->Require("Text");
    Show(false);
}

// After the screen's own components have shown or hidden its prices in this frame, and before it is drawn. A frame in
// which nothing was made, destroyed, moved, shown, hidden or rewritten shows what the last one did.
void FreeNote::OnLateFrame() {
    const bool isFree = SdkManager::GetInstance().IsFree();
    if (m_judged == std::pair{engine::ContentVersion(), isFree}) return;
    Show(isFree && CashPriceShows(*GetNode()->Root(), GetNode()));
    // Its own showing or hiding changes nothing that it judges by.
    m_judged = {engine::ContentVersion(), isFree};
}

void FreeNote::Show(bool shown) {
    m_plate->SetEnabled(shown);
    m_words->SetActive(shown);
}

}  // namespace game
