#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Receives the phone's payment results in text form, its music switch and its gift offers, for the whole run.
class BuyCallBackManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<BuyCallBackManager>& type);

    static inline bool isMusic = false;  ///< The phone last reported music as switched on.

private:
    void OnCreate() override;

    /// "pay id|result|price|pay method|return code".
    void BuyCallBack(const std::string& text);
    /// "succeed", "fail" or "cancel", then "|pay id".
    void SdkPayResult(const std::string& text);
    void PayResultSucceed(const std::string& id);
    void PayResultFail(const std::string& id);
    void MusicCallBack(const std::string& text);
    /// A text that is no JSON object leaves the offers as they are.
    void NetWorkCallBack(const std::string& text);
    void Ignore() {}
};

}  // namespace game
