/*
 * Keeps the one running purchase in `m_running` and routes payment through `Purchaser`. A purchase
 * is claimed by `BeginPurchase`, handed on by `Buy` or `Buy1`, and released by `EndPurchase`,
 * either ahead of a grant or within `FailPurchase`. Listeners learn the outcome from
 * `SDKPAYHANDLE`, which carries the kind and the state.
 */
#include "game/economy/platform/SdkManager.h"

#include <utility>

#include "game/core/EventName.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/Logger.h"
#include "game/economy/BuyManager.h"
#include "game/economy/platform/Purchaser.h"

namespace game {
namespace {

void AnnounceFailure(EN_KindType kind) {
    engine::EventBus::Send(EventName::BUYSTATE);
    engine::EventBus::Send(EventName::SDKPAYHANDLE, kind, EN_PAYSTATE::e_failed);
}

}  // namespace

SdkManager::SdkManager() : m_type(static_cast<EN_SdkType>(FunctionSwitch::SDK())) {}

SdkManager& SdkManager::GetInstance() {
    static SdkManager instance;
    return instance;
}

bool SdkManager::BeginPurchase(EN_KindType kind) {
    if (!m_running) {
        m_running = kind;
        return true;
    }
    // A second tap on the same button is answered by the purchase that runs. Any other caller must not be left waiting.
    if (m_running != kind) AnnounceFailure(kind);
    return false;
}

std::optional<EN_KindType> SdkManager::EndPurchase() {
    // Reads and clears in one step, so of two reports for one purchase only the first gets a kind.
    return std::exchange(m_running, std::nullopt);
}

void SdkManager::FailPurchase() {
    EndPurchase();
    BuyManager::GetInstance().ClearOnceUpgrade();
    // The kind comes from `BuyManager`, so a failure is announced even when no purchase was
    // running.
    AnnounceFailure(BuyManager::GetInstance().CurBuyKindType);
}

void SdkManager::Buy(const std::string& id, bool) {
    // Without a `Purchaser` nobody would ever answer, so the purchase fails at once.
    Purchaser::ins ? Purchaser::ins->Buy(id) : FailPurchase();
}

void SdkManager::Buy1(const std::string& id, engine::Node* pre, bool) {
    Purchaser::ins ? Purchaser::ins->Buy1(id, pre) : FailPurchase();
}

void SdkManager::BuyCallBack(const std::string& id, const std::string& result, const std::string&, const std::string&,
                             const std::string&) {
    BuyManager& packs = BuyManager::GetInstance();
    const auto kind = static_cast<EN_KindType>(packs.GetKindIdByBuyId(id));
    if (result != "1" || kind == EN_KindType::e_Null) return FailPurchase();
    // Compares without clearing, so that an answer for another pack leaves the running purchase
    // open for its own.
    if (m_running != kind) return Logger::LogWarning("Ignored a payment for a pack that is not being bought");

    EndPurchase();
    engine::EventBus::Send(EventName::BUYSTATE);
    Logger::Log(id);
    packs.AddObject(kind);
    engine::EventBus::Send(EventName::SDKPAYHANDLE, kind, EN_PAYSTATE::e_success);
}

}  // namespace game
