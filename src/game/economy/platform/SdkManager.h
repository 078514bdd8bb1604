#pragma once

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace game {

enum class EN_KindType : int;

enum class EN_PAYSTATE : int { e_success = 0, e_failed = 1 };

/// The front of real-money payment. It knows the one purchase that is running, so that however often and by whichever
/// message the phone reports a success, the pack is granted once, and only if it was asked for.
class SdkManager {
public:
    enum class EN_SdkType : int { e_free = 0, e_jiDi = 1, e_voded = 2, e_unipay = 3, e_sdkpay = 4 };

    static SdkManager& GetInstance();

    /// A build without a payment layer grants every pack at once, and charges nothing.
    bool IsFree() const { return m_type == EN_SdkType::e_free; }

    /// False while another purchase runs.
    bool BeginPurchase(EN_KindType kind);
    /// Gives the kind that was running, if any.
    std::optional<EN_KindType> EndPurchase();
    /// Ends the purchase, and sends `BUYSTATE` and `SDKPAYHANDLE`.
    void FailPurchase();

    /// Hand the running purchase to the phone.
    void Buy(const std::string& id, bool isRepeated);
    void Buy1(const std::string& id, engine::Node* pre, bool isRepeated);
    /// The phone's answer: `result` "1" means paid.
    void BuyCallBack(const std::string& id, const std::string& result, const std::string& goodPrice,
                     const std::string& payMethod, const std::string& returnCode);

    EN_SdkType m_type;

private:
    SdkManager();

    std::optional<EN_KindType> m_running;
};

}  // namespace game
