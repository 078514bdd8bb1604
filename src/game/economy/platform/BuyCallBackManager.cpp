/*
 * Takes text messages from the phone, splits or parses them and hands the result on: payments to
 * SdkManager, offers to PushManager, the music switch to the event bus. The two payment formats
 * meet in BuyCallBack, since SdkPayResult has its shorter text rewritten into that form. Messages
 * are bound to methods by the strings in Describe.
 */
#include "game/economy/platform/BuyCallBackManager.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/economy/PushManager.h"
#include "game/economy/platform/SdkManager.h"

namespace game {
namespace {

/// Those that the text lacks are empty.
std::vector<std::string> Fields(const std::string& text, std::size_t count) {
    std::vector<std::string> fields = engine::Split(text, '|');
    // Pads a short text and cuts a long one, so callers can index up to count - 1: "7|1" with a
    // count of 5 gives "7", "1" and three empty fields.
    fields.resize(count);
    return fields;
}

}  // namespace

void BuyCallBackManager::Describe(engine::ComponentType<BuyCallBackManager>& type) {
    type.Operation("BuyCallBack", &BuyCallBackManager::BuyCallBack);
    type.Operation("SdkPayResult", &BuyCallBackManager::SdkPayResult);
    type.Operation("MusicCallBack", &BuyCallBackManager::MusicCallBack);
    type.Operation("NetWorkCallBack", &BuyCallBackManager::NetWorkCallBack);
    type.Operation("OnResumeCallBack", &BuyCallBackManager::Ignore);
    type.Operation("OnPauseCallBack", &BuyCallBackManager::Ignore);
}

void BuyCallBackManager::OnCreate() {
    GetNode()->KeepAcrossScenes();
}

void BuyCallBackManager::BuyCallBack(const std::string& text) {
    Logger::Log("result = " + text);
    const std::vector<std::string> fields = Fields(text, 5);
    SdkManager::GetInstance().BuyCallBack(fields[0], fields[1], fields[2], fields[3], fields[4]);
}

void BuyCallBackManager::SdkPayResult(const std::string& text) {
    Logger::Log("maker sdk result = " + text);
    const std::vector<std::string> fields = Fields(text, 2);
    if (fields[0] == "succeed") PayResultSucceed(fields[1]);
    // A cancelled payment is passed on as a failure, so "cancel|7" becomes "7|2". Words other than
    // these three are logged and go no further.
    if (fields[0] == "fail" || fields[0] == "cancel") PayResultFail(fields[1]);
}

void BuyCallBackManager::PayResultSucceed(const std::string& id) {
    Logger::Log("PayResult Succeed");
    BuyCallBack(id + "|1");
}

void BuyCallBackManager::PayResultFail(const std::string& id) {
    Logger::Log("PayResult Fail");
    BuyCallBack(id + "|2");
}

void BuyCallBackManager::MusicCallBack(const std::string& text) {
    Logger::Log("MusicCallBack result = " + text);
    isMusic = text == "1";
    // Both events carry the opposite of the switch: "1" sends false, and a text other than "1"
    // sends true.
    engine::EventBus::Send(EventName::MUSIC, !isMusic);
    engine::EventBus::Send(EventName::EFFECT, !isMusic);
}

void BuyCallBackManager::NetWorkCallBack(const std::string& text) {
    const std::optional<engine::Value> offers = engine::Value::TryParse(text);
    if (!offers || !offers->IsObject()) return Logger::LogWarning("The phone's gift offers are unreadable");
    PushManager::Instance().GetConfig(*offers);
}

}  // namespace game
