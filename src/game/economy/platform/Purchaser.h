#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

enum class EN_KindType : int;

/// The bridge to the phone's payment service. It lasts for the whole run, on the node "SDKManager", to which the phone
/// addresses its answers.
class Purchaser : public engine::Component {
public:
    static void Describe(engine::ComponentType<Purchaser>& type);

    /// `id` is the pack's kind. One that the store does not sell fails at once.
    void Buy(const std::string& id) { Buy1(id, nullptr); }
    /// `pre` is the pop-up to close on success.
    void Buy1(const std::string& id, engine::Node* pre);
    void Pay(const std::string& code);

    static inline engine::Handle<Purchaser> ins;

private:
    void OnCreate() override;

    // The phone's messages.
    void onInit(const std::string& text);
    void initPaySuc(const std::string& text);
    void initPayFailed(const std::string& text);
    void paySuccess(const std::string& text);
    void payFailed();

    void GetID(int index);
    void BuySuccess(EN_KindType kind);

    engine::Handle<engine::Node> preGameobject;
    int curId = 0;  ///< The last purchase's place in the store's catalogue.
};

}  // namespace game
