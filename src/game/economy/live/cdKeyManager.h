#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
class Value;
}  // namespace engine

namespace game {

/// The window that redeems a code with the service at `Platform::Addresses().redeem`. Never log a code or a request.
class cdKeyManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<cdKeyManager>& type);

    /// Ignored while a request runs, which gives up after a few seconds (docs/decisions.md).
    void UseCdKey();
    void RemoveSelf();
    void HideErrorAndSuccess();

    /// The request's JSON, for the code last submitted.
    std::string CreateCdKey() const;
    void GetAwardByCdKey(const std::string& address, const std::string& data);

private:
    void OnCreate() override;
    void OnDestroy() override { RemoveLoading(); }

    engine::Routine RequestAward(std::string url);
    /// The reply is [0, [[type, id, count]...]], or another number and a text to show.
    void ReadResponseData(const std::string& reply);
    void CdKeyReward(const engine::Value& payload);
    /// Tells the service that the rewards were granted.
    engine::Routine SendCdKeyCallBack();

    void ShowError(const std::string& text, const std::string& inEnglish = {});
    void ShowSuccess();
    void ShowMessage(engine::Text& label, const std::string& text);
    void ShowLoading();
    void RemoveLoading();

    engine::Handle<engine::Text> inputText;
    engine::Handle<engine::Text> errorText;
    engine::Handle<engine::Text> successText;
    engine::Handle<engine::Node> loading;  ///< There while a request runs.
    std::string m_cdKey;
};

}  // namespace game
