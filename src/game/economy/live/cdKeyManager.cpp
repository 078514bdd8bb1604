/*
 * Redeems a typed code for rewards through a web service. UseCdKey checks the code locally, then
 * RequestAward sends it and waits, frame by frame, under a loading board. ReadResponseData turns
 * the reply into rewards or an error message, and on success the code is reported back and saved
 * as used. The code is held in m_cdKey throughout, since the request, the report and the save all
 * need it. While the loading board exists, no second request can start.
 */
#include "game/economy/live/cdKeyManager.h"

#include <algorithm>
#include <limits>

#include "engine/base/Time.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/RichText.h"
#include "game/core/FunctionSwitch.h"
#include "game/economy/BuyManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using engine::Value;

constexpr const char* kAwardPath = "/cdkey_2/get_cdkey_award.php";
constexpr const char* kReportPath = "/cdkey_2/report_cdkey_award.php";
constexpr float kTimeOutSeconds = 8;
constexpr float kMessageSeconds = 4;
constexpr std::size_t kLongestMessage = 100;  ///< Characters; what the window has room for.

std::string Endpoint(const char* path) {
    std::string server = engine::Platform::Addresses().redeem;
    // The paths begin with a slash, so one at the end of the server's address would be doubled.
    if (server.ends_with('/')) server.pop_back();
    return server + path;
}

std::string WithQuery(const std::string& address, const std::string& data) {
    // The data is JSON, whose quotes and braces have to be escaped inside a query.
    return data.empty() ? address : address + "?key=" + engine::UrlEscape(data);
}

/// An element that is missing or no number reads as 0, and one that is too large as the nearest that fits.
int NumberAt(const Value& list, std::size_t index) {
    using Limits = std::numeric_limits<int>;
    if (!list.IsArray() || index >= list.Size() || !list.At(index).IsNumber()) return 0;
    // Clamped before the cast, because converting a double that int cannot hold is undefined
    // behaviour.
    return static_cast<int>(std::clamp<double>(list.At(index).AsDouble(), Limits::min(), Limits::max()));
}

std::string Shortened(const std::string& text) {
    // Cut after decoding, so that the limit counts characters and never splits one in the middle
    // of its UTF-8 bytes.
    return engine::EncodeUtf8(engine::DecodeUtf8(text).substr(0, kLongestMessage));
}

}  // namespace

void cdKeyManager::Describe(engine::ComponentType<cdKeyManager>& type) {
    type.Operation("UseCdKey", &cdKeyManager::UseCdKey);
    type.Operation("RemoveSelf", &cdKeyManager::RemoveSelf);
    type.Operation("HideErrorAndSuccess", &cdKeyManager::HideErrorAndSuccess);
}

void cdKeyManager::OnCreate() {
    const engine::Node* form = GetNode()->Require("PanelBg/shopSuccess");
    inputText = form->Require<engine::Text>("InputField/Text");
    errorText = form->Require<engine::Text>("errorText");
    successText = form->Require<engine::Text>("successText");
    // Needs both labels, so it comes after they have been looked up.
    HideErrorAndSuccess();
}

void cdKeyManager::UseCdKey() {
    if (loading) return;
    Widgets::PlayClick();
    m_cdKey = inputText->GetText();
    if (m_cdKey.empty()) return ShowError("请输入兑换码", "Please enter a code");
    // A code already saved on this device is turned down without asking the server.
    if (SaveManager::Instance().IsHaveCdKeyInDB(m_cdKey)) {
        return ShowError("该兑换码已被兑换", "This code has already been redeemed");
    }
    GetAwardByCdKey(Endpoint(kAwardPath), CreateCdKey());
}

void cdKeyManager::RemoveSelf() {
    Widgets::PlayClick();
    PopUiManager::GetInstance().RemovePopUI(GetNode()->Parent());
}

std::string cdKeyManager::CreateCdKey() const {
    Value request = Value::Object();
    request.Set("cdkey", m_cdKey);
    request.Set("imei", engine::Platform::DeviceId());
    request.Set("gameid", FunctionSwitch::GAMEID);
    request.Set("channel", FunctionSwitch::CHANNEL);
    request.Set("version", FunctionSwitch::VERSION());
    request.Set("platform", "android");
    return request.Dump();
}

void cdKeyManager::GetAwardByCdKey(const std::string& address, const std::string& data) {
    if (!loading) StartRoutine(RequestAward(WithQuery(address, data)));
}

// The address is taken by value because the routine outlives its caller: a reference could dangle
// after the first wait.
engine::Routine cdKeyManager::RequestAward(std::string url) {
    ShowLoading();
    engine::HttpRequest request(url);
    const float deadline = engine::Time::RealNow() + kTimeOutSeconds;
    while (!request.IsDone() && engine::Time::RealNow() < deadline) co_await engine::NextFrame{};

    RemoveLoading();
    // The loop also ends at the deadline, so IsDone has to be asked again; a request still open
    // after 8 seconds is treated as a network error.
    if (request.IsDone() && request.ErrorText().empty()) {
        ReadResponseData(request.Text());
    } else {
        ShowError("网络连接错误", "Network connection error");
    }
}

void cdKeyManager::ReadResponseData(const std::string& reply) {
    const Value answer = Value::TryParse(reply).value_or(Value());
    // A reply is a list of a code and a payload, where code 0 means accepted. [3, "Used"] shows
    // the server's own text, and [0, [[1, 20, 5]]] grants one reward. A reply that cannot be
    // parsed has no payload and ends as the unknown error.
    const Value payload = answer.IsArray() && answer.Size() >= 2 ? answer.At(1) : Value();
    const bool isRefused = NumberAt(answer, 0) != 0;
    if (isRefused && payload.IsText()) return ShowError(Shortened(payload.AsText()));
    if (isRefused || !payload.IsArray()) return ShowError("未知错误", "Unknown error");

    CdKeyReward(payload);
    ShowSuccess();
    StartRoutine(SendCdKeyCallBack());
    // Reached only once the rewards have been given, so a refused or failed attempt leaves the
    // code free to be tried again.
    SaveManager::Instance().SaveCdKeyInDB(m_cdKey);
}

void cdKeyManager::CdKeyReward(const Value& payload) {
    for (const Value& reward : payload.Items()) {
        const int type = NumberAt(reward, 0);
        const int id = NumberAt(reward, 1);
        // Each reward is a type, an id and an amount. An entry without a type or an id, or one
        // that is no list at all, reads as 0 there and is skipped; a missing amount is passed on
        // as 0.
        if (type != 0 && id != 0) BuyManager::GetInstance().AddObjByCdkey(type, id, NumberAt(reward, 2));
    }
}

engine::Routine cdKeyManager::SendCdKeyCallBack() {
    // The request is a local of the routine, so waiting here keeps it alive until it is done. Its
    // result is not read, and a failed report changes nothing for the player.
    engine::HttpRequest report(WithQuery(Endpoint(kReportPath), CreateCdKey()));
    while (!report.IsDone()) co_await engine::NextFrame{};
}

void cdKeyManager::ShowError(const std::string& text, const std::string& inEnglish) {
    errorText->GetNode()->Require<engine::Text>("english")->SetText(inEnglish);
    ShowMessage(*errorText, text);
}

void cdKeyManager::ShowSuccess() {
    ShowMessage(*successText, "Exchange Success");
}

void cdKeyManager::ShowMessage(engine::Text& label, const std::string& text) {
    // Clears both labels first, so that an error and a success are never shown together.
    HideErrorAndSuccess();
    label.SetText(text);
    label.GetNode()->SetActive(true);
    CallLater("HideErrorAndSuccess", kMessageSeconds, &cdKeyManager::HideErrorAndSuccess);
}

void cdKeyManager::HideErrorAndSuccess() {
    errorText->GetNode()->SetActive(false);
    successText->GetNode()->SetActive(false);
}

void cdKeyManager::ShowLoading() {
    loading = engine::Instantiate("common/LoadingBoard");
}

void cdKeyManager::RemoveLoading() {
    if (loading) loading->DestroyNow();
}

}  // namespace game
