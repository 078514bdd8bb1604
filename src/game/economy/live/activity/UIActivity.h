#pragma once

#include <optional>

#include "engine/base/Value.h"
#include "engine/scene/Component.h"

namespace game {

/// The activity centre's window, with its tabs of gifts, activities and notices. It always opens on the gifts.
class UIActivity : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIActivity>& type);

    /// Switches the shown window to the notices.
    void ShowNotice();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Close();
    void OpenGift();
    /// The activities and the notices both come from the document, and appear once it has been read.
    void OpenDocumentTab();
    void ShowContents(bool gifts, bool activities, bool notices);

    void RequestHttp();
    /// None when there was no readable answer.
    void OnRequestFinish(const std::optional<engine::Value>& document);
    void OnRequestFailed();

    int m_retry = 0;  ///< Failed requests since the tab was chosen.
    engine::Handle<engine::Node> m_loadingGo;
};

}  // namespace game
