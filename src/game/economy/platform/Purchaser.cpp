/*
 * Takes a pack's kind to the phone's payment service and brings the answer back. `Buy1` turns the
 * kind into a catalogue place and a store code, `Pay` sends the code to the host, and the host
 * answers later by operation name. The place and the pop-up are remembered in between, because the
 * answer's text is not read for them. `SdkManager` decides whether a success still counts, and
 * failures end there too.
 */
#include "game/economy/platform/Purchaser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/economy/BuyManager.h"
#include "game/economy/platform/SdkManager.h"

namespace game {
namespace {

namespace Host = engine::HostBridge;
using enum EN_KindType;

/// The store's catalogue: the packs that the codes "s001" to "s020" stand for.
constexpr std::array kId{e_SmallGold,      e_BigBigGold,   e_VeryBigGold, e_SmallDiamond, e_BigBigDiamond,
                         e_VeryBigDiamond, e_ReBornPre,    e_CheapReborn, e_CureBag,      e_WEAPONALLMAX,
                         e_EQUIPALLMAX,    e_OnceMaxLevel, e_VIPPre,      e_BigGOld,      e_NewBiePre,
                         e_BestPre,        e_BigDiamond,   e_ItemPre,     e_CheapGift,    e_ELITE};

}  // namespace

void Purchaser::Describe(engine::ComponentType<Purchaser>& type) {
    type.Operation("onInit", &Purchaser::onInit);
    type.Operation("initPaySuc", &Purchaser::initPaySuc);
    type.Operation("initPayFailed", &Purchaser::initPayFailed);
    type.Operation("paySuccess", &Purchaser::paySuccess);
    // A cancelled payment takes the path of a failed one, so that the running purchase is
    // released.
    type.Operation("payCancel", &Purchaser::payFailed);
    type.Operation("payFailed", &Purchaser::payFailed);
}

void Purchaser::OnCreate() {
    GetNode()->SetName("SDKManager");
    // A second instance removes itself and leaves `ins` on the first, so the host is asked to set
    // up payment only by the one that stays.
    if (ins) return GetNode()->DestroyNow();
    ins = this;
    GetNode()->KeepAcrossScenes();
    if (!Host::HasHost()) return;
    Logger::Log("INIT");
    Host::Call(Host::kActivity, "initPay");
}

void Purchaser::Buy1(const std::string& id, engine::Node* pre) {
    preGameobject = pre;
    const auto entry = std::ranges::find(kId, static_cast<EN_KindType>(engine::ParseInt(id).value_or(0)));
    if (entry == kId.end()) return payFailed();
    curId = static_cast<int>(entry - kId.begin());
    // Places count from 0 and codes from 1: `e_SmallGold` at place 0 is "s001", and `e_ELITE` at
    // place 19 is "s020". Reordering the catalogue would therefore sell packs under the wrong
    // codes.
    Pay(fmt::format("s{:03}", curId + 1));
}

void Purchaser::Pay(const std::string& code) {
    Logger::Log("ID::" + code);
    // A call that the bridge refuses brings no answer, so the purchase is failed here. Otherwise
    // it would stay open and block the next one.
    if (!Host::Call(Host::kActivity, "pay", {code, "", 0, 0})) payFailed();
}

void Purchaser::onInit(const std::string& text) {
    Logger::Log("onInit" + text);
}

void Purchaser::initPaySuc(const std::string& text) {
    Logger::Log("INIT:::" + text);
}

void Purchaser::initPayFailed(const std::string& text) {
    Logger::Log("INIT:::Failed" + text);
}

void Purchaser::paySuccess(const std::string& text) {
    const std::optional<engine::Value> receipt = engine::Value::TryParse(text);
    if (!receipt || !receipt->IsObject()) return payFailed();
    // Taking the running purchase is what lets the grant through: a success reported twice finds
    // nothing to take the second time and stops here.
    if (!SdkManager::GetInstance().EndPurchase()) return Logger::LogWarning("Ignored a payment that nobody started");
    Logger::Log(fmt::format("Success:{}", curId));
    GetID(curId);
}

void Purchaser::payFailed() {
    SdkManager::GetInstance().FailPurchase();
}

void Purchaser::GetID(int index) {
    BuySuccess(kId.at(index));
}

void Purchaser::BuySuccess(EN_KindType kind) {
    BuyManager::GetInstance().CloseAndAddObject(preGameobject, kind);
    engine::EventBus::Send(EventName::SDKPAYHANDLE, kind, EN_PAYSTATE::e_success);
}

}  // namespace game
