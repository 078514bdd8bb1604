/*
 * Shows a chapter's star count and chest, and pays the chest's diamonds from a separate page. The
 * chapter's flag in the save links the two: the manager raises it from `NotEarned` to `Ready` once
 * the stars are complete, and the page sets it to `Claimed` on payment. Both draw from that flag,
 * and the page calls back after a payment so that the map's chest is redrawn too.
 */
#include "game/economy/live/screens/StarAward.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/economy/live/ScreenParts.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Node;

// These numbers are what the save stores as the chapter's flag, so changing them would misread
// existing profiles.
enum ChestState : int { NotEarned = 0, Ready = 1, Claimed = 2 };

constexpr int kStarsPerChapter = 15;
constexpr float kEffectSeconds = 1;

int StateOf(int chapter) {
    return SaveManager::Instance().GetChapterDimandFlag(chapter);
}

}  // namespace

void StarAwardManager::Describe(engine::ComponentType<StarAwardManager>& type) {
    type.Field("m_sprites", &StarAwardManager::m_sprites);
    type.Operation("BoxBtnClick", &StarAwardManager::BoxBtnClick);
}

void StarAwardManager::OnCreate() {
    Listen(EventName::CURCHAPTER, &StarAwardManager::SetChapter);
}

void StarAwardManager::SetChapter(int chapter) {
    ChaPter = chapter;
    // The story's record whatever the current mode, which is still endless when the bag opens the map
    // (docs/decisions.md).
    SaveManager& save = SaveManager::Instance();
    const int stars = save.Progress(EN_MODETYPE::E_Adventure).GetPassLevelStart(chapter);
    // Raised only from `NotEarned`, so a later visit with all stars doesn't make a claimed chest
    // `Ready` again. At 14 of 15 stars the flag stays as it is.
    if (StateOf(chapter) == NotEarned && stars == kStarsPerChapter) save.SetChapterDimandFlag(chapter, Ready);
    Write(GetNode(), "StarCount", fmt::format("{}/{}", stars, kStarsPerChapter));
    OnUpdateUI();
}

void StarAwardManager::OnUpdateUI() {
    const int state = StateOf(ChaPter);
    engine::Image& chest = *GetNode()->Require<engine::Image>("AwardImage");
    chest.GetNode()->SetActive(state != NotEarned);
    // Picture 0 is for a chest still to be claimed and picture 1 for a claimed one; `m_sprites`
    // needs both, or `at` throws.
    chest.SetSprite(m_sprites.at(state == Claimed ? 1 : 0));
    // After the picture is set, because the size is taken from it.
    chest.SetNativeSize();
    Show(GetNode(), "Box/Locked", state == NotEarned);
    Show(GetNode(), "Box/ef_baoxiang_texiao", state != Claimed);
    Show(GetNode(), "Red", state == Ready);
}

void StarAwardManager::BoxBtnClick() {
    PlayClick();
    // The holder beside this node and the page inside it share one name. Only the holder is
    // switched on here and off in `ClosePage`.
    Node& holder = *GetNode()->Parent()->Require("StarAwardPg");
    holder.SetActive(true);
    StarAwardPg& page = *holder.Require<StarAwardPg>("StarAwardPg");
    page.SetCurChapter(ChaPter);
    // Set anew at each click, so the page reports to the manager that opened it last.
    page.OnGetDiamondCall = [self = engine::Handle(this)] { self->OnUpdateUI(); };
}

void StarAwardPg::Describe(engine::ComponentType<StarAwardPg>& type) {
    type.Operation("GetDiamond", &StarAwardPg::GetDiamond);
    type.Operation("ClosePage", &StarAwardPg::ClosePage);
}

void StarAwardPg::SetCurChapter(int chapter) {
    m_curChapter = chapter;
    ShowDiamondCount();
}

void StarAwardPg::ShowDiamondCount() {
    Write(GetNode(), "Diamond/count", fmt::format("X{}", CurDiamand()));
    ShowBtns();
}

int StarAwardPg::CurDiamand() const {
    // A negative number in the table counts as 0, so a chest can't take diamonds away.
    return std::max(level_title::Instance().getIntById(m_curChapter, "reward_number1"), 0);
}

void StarAwardPg::ShowBtns() {
    const int state = StateOf(m_curChapter);
    SetPicture(*GetNode(), "Chest", state == Claimed ? "ui/chest_open" : "ui/chest_closed");
    ShowRewardBtn(state);
}

void StarAwardPg::ShowRewardBtn(int state) {
    Show(GetNode(), "BtnStatus/NotAchieveBtn", state == NotEarned);
    Show(GetNode(), "BtnStatus/BeReceive", state == Ready);
    Show(GetNode(), "BtnStatus/AlReadyReceive", state == Claimed);
}

// Pays by the chapter's stored state, so a chest is paid once (docs/decisions.md).
void StarAwardPg::GetDiamond() {
    if (StateOf(m_curChapter) != Ready) return;
    PlayClick();
    AddObjectManager::Instance().AddObjectByObjectInfo(
        {GameDefine::EN_ObjectType::ObjectDiamond, m_curChapter, CurDiamand()});
    // Stored before `ShowBtns` and the callback, which both read the flag; in the other order they
    // would still draw the chest as unclaimed.
    SaveManager::Instance().SetChapterDimandFlag(m_curChapter, Claimed);
    ShowBtns();
    if (OnGetDiamondCall) OnGetDiamondCall();

    // The effect is optional: if none is created, the payment above stands all the same.
    if (Node* effect = engine::Instantiate("effect/uief_goumaichenggong", GetNode())) {
        effect->SetName("eff");
        effect->DestroyAfter(kEffectSeconds);
    }
}

void StarAwardPg::ClosePage() {
    PlayClick();
    // Hides the holder, not the page, which stays active within it for the next opening.
    GetNode()->Parent()->SetActive(false);
}

}  // namespace game
