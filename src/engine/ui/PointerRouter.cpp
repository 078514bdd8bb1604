/*
 * Turns touches, mapped keys and the wheel into calls on the handlers of nodes. Each finger or
 * held key has its own Press: Begin picks the nodes for press, click and drag by walking up from
 * the node that was hit, Move may turn a finger's press into a drag, and End delivers the release,
 * click and drop. Later events go to the nodes picked at the start, wherever the finger is, unless
 * a drag takes the press over. Handlers may destroy nodes on the way, so a Press keeps handles and
 * not plain pointers.
 */
#include "engine/ui/PointerRouter.h"

#include <cctype>

#include "engine/platform/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine {
namespace {

/// How far a finger moves before it drags, on a screen 720 high.
constexpr float kDragThreshold = 8;
// Shared by all keys; their presses are told apart by name in m_keys.
constexpr int kKeyPointerId = -1;

/// The one being delivered.

template <class Handler>
constexpr PointerAction kActionOf = std::is_same_v<Handler, PressHandler>   ? PointerAction::Press
                                    : std::is_same_v<Handler, ClickHandler> ? PointerAction::Click
                                    : std::is_same_v<Handler, DragHandler>  ? PointerAction::Drag
                                    : std::is_same_v<Handler, DropHandler>  ? PointerAction::Drop
                                                                            : PointerAction::CoveredKey;

// Null for a null component, and for one that is disabled or declines this kind of event, so
// callers treat all of these as no handler.
template <class Handler>
Handler* AsHandler(Component* component) {
    auto* handler = dynamic_cast<Handler*>(component);
    return handler && component->IsEnabled() && handler->Handles(kActionOf<Handler>) ? handler : nullptr;
}

template <class Handler>
bool HasHandler(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& each) { return AsHandler<Handler>(each.get()); });
}

/// The node or its nearest ancestor that handles any of these.
template <class... Handlers>
Node* Nearest(Node* node) {
    while (node && !(HasHandler<Handlers>(*node) || ...)) node = node->Parent();
    // Null if no ancestor qualifies or the node given was null; SendEach accepts that and does
    // nothing.
    return node;
}

/// Hands `deliver` each handler among the node's components.
template <class Handler, class Deliver>
void SendEach(Node* node, const Deliver& deliver) {
    if (!node) return;
    // A handler may add or destroy components.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : node->Components()) receivers.emplace_back(component.get());
    for (const Handle<Component>& receiver : receivers) {
        // Asked again just before each call, so a component that an earlier handler destroyed or
        // disabled is passed over.
        if (Handler* handler = AsHandler<Handler>(receiver)) Guarded("a pointer handler", [&] { deliver(*handler); });
    }
}

template <class Handler>
void Send(Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    SendEach<Handler>(node, [&](Handler& handler) { (handler.*method)(event); });
}

// Maps each key name to its control paths, in order of preference. A control may be given as a
// single text or as a list, and without a document the map is empty.
std::map<std::string, std::vector<std::string>> ReadKeyMap() {
    std::map<std::string, std::vector<std::string>> map;
    const Value document = Resources::ReadJson(Resources::kDocument, "keys").value_or(Value::Object());
    for (std::string key : document.Keys()) {
        // Looked up before the name is lowercased, since the document knows it by its own
        // spelling.
        const Value& controls = document[key];
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        map[key] = controls.IsText() ? std::vector{controls.AsText()} : ReadAs<std::vector<std::string>>(controls);
    }
    return map;
}

/// The middle of the first of these controls that is shown and not covered.
std::optional<Vec2> FindPressPoint(const std::vector<std::string>& controls) {
    for (const std::string& path : controls) {
        const Node* node = Scene::Find(path);
        const std::optional<Box> box = node ? Ui::ScreenBox(*node) : std::nullopt;
        // A hidden or covered control gives way to the next path, so one key can serve several
        // controls that are not shown together.
        if (box && Ui::Reaches(box->Center(), *node)) return box->Center();
    }
    return std::nullopt;
}

/// Tells what covers the first of these controls that is shown, if it wants to know.
void TellCover(const std::vector<std::string>& controls) {
    for (const std::string& path : controls) {
        Node* node = Scene::Find(path);
        const std::optional<Box> box = node ? Ui::ScreenBox(*node) : std::nullopt;
        if (!box) continue;
        Node* cover = Nearest<CoveredKeyHandler>(Ui::HitTest(box->Center()));
        // If the node found is the control itself or lies inside it, nothing covers the control.
        // Later paths are not tried, because only the first shown control counts.
        if (!cover || cover == node || cover->IsUnder(node)) return;
        // An earlier handler may destroy the control, and the others must not be given a dangling
        // reference.
        const Handle<Node> control = node;
        return SendEach<CoveredKeyHandler>(cover, [&](CoveredKeyHandler& handler) {
            if (control) handler.OnCoveredKey(*control);
        });
    }
}

// Climbs from the node under the pointer until an enabled view's TurnWheel returns true; a view
// that returns false leaves the turn to those further out.
void RouteWheel(float notches) {
    for (Node* node = Ui::HitTest(Input::PointerPixel()); node; node = node->Parent()) {
        ScrollView* view = node->Get<ScrollView>();
        if (view && view->IsEnabled() && view->TurnWheel(notches)) return;
    }
}

}  // namespace

void PointerRouter::Update() {
    for (const Touch& touch : Input::Touches()) RouteTouch(touch);
    for (const KeyEvent& key : Input::KeyEvents()) RouteKey(key);
    if (Input::Wheel() != 0) RouteWheel(Input::Wheel());
}

void PointerRouter::RouteTouch(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    // A touch whose beginning was not seen has no press to continue.
    if (!began && !m_touches.contains(touch.id)) return;

    Press& press = m_touches[touch.id];
    if (began) press = {};
    press.event = {touch.id,    touch.position, touch.delta, began ? touch.position : press.event.pressPosition,
                   touch.pixel, press.pressed};
    if (began) return Begin(press, Ui::HitTest(touch.pixel));

    // Movement comes before the release, so a finger that moves and lifts in one frame can still
    // begin a drag, and End then finishes it.
    if (touch.delta != Vec2(0)) Move(press);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        End(press, touch.phase == TouchPhase::Canceled);
        m_touches.erase(touch.id);
    }
}

void PointerRouter::RouteKey(const KeyEvent& key) {
    if (!key.down) {
        // Comes before the check for text focus, so a key held since before a field took focus
        // still gets its release.
        if (auto held = m_keys.extract(key.name)) End(held.mapped(), false);
        return;
    }
    if (key.repeat || m_keys.contains(key.name) || Input::TextFieldHasFocus()) return;
    if (const std::optional<Vec2> pixel = FindPressPoint(ControlsOf(key.name))) {
        // From window pixels to the units of touches: in a window 1440 high, 1000 becomes 500.
        const Vec2 position = *pixel * Canvas::kDesignSize.y / Screen::Size().y;
        Press& press = m_keys[key.name];
        press.event = {kKeyPointerId, position, Vec2(0), position, *pixel, nullptr};
        Begin(press, Ui::HitTest(*pixel));
    } else {
        TellCover(ControlsOf(key.name));
    }
}

const std::vector<std::string>& PointerRouter::ControlsOf(const std::string& key) {
    if (!m_keyMap) {
        // An empty map is put in first, so a failed read leaves the keys unmapped and is not
        // repeated at every key.
        m_keyMap.emplace();
        Guarded("keys.json", [this] { m_keyMap = ReadKeyMap(); });
    }
    return (*m_keyMap)[key];
}

void PointerRouter::Begin(Press& press, Node* hit) {
    // Pressing on nothing also counts as pressing outside the field.
    if (InputField* field = InputField::Focused(); field && !(hit && hit->IsUnder(field->GetNode()))) {
        field->EndEditing();
    }
    // These may be three different nodes: a button inside a scroll view can take the press and the
    // click while the view takes the drag.
    press.pressed = press.event.pressed = Nearest<PressHandler>(hit);
    press.clickable = Nearest<ClickHandler>(hit);
    press.draggable = Nearest<DragHandler>(hit);
    Send(press.pressed, &PressHandler::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press) {
    if (!press.draggable || !press.draggable->IsActive()) return;
    if (!press.dragging) {
        // Measured straight from where the finger came down: 5 units along both axes make about
        // 7.1 and do not drag yet, 6 along both make about 8.5 and do.
        if (glm::distance(press.event.position, press.event.pressPosition) < kDragThreshold) return;
        BeginDrag(press);
    }
    Send(press.draggable, &DragHandler::OnDrag, press.event);
}

void PointerRouter::BeginDrag(Press& press) {
    press.dragging = true;
    // Once dragged, a press no longer clicks, even if it is released over the same control.
    press.clickable = nullptr;
    const auto handlers = press.draggable->GetAll<DragHandler>();
    const bool startedBelow =
        press.pressed && press.pressed != press.draggable && press.pressed->IsUnder(press.draggable);
    if (startedBelow && std::ranges::any_of(handlers, &DragHandler::TakesOverPress)) {
        // The old control gets its up, with the event still naming it, before the new node gets
        // its down. End later releases only the new one, so the downs and ups stay paired.
        Send(press.pressed, &PressHandler::OnPointerUp, press.event);
        press.pressed = press.event.pressed = Nearest<PressHandler>(press.draggable);
        Send(press.pressed, &PressHandler::OnPointerDown, press.event);
    }
    Send(press.draggable, &DragHandler::OnDragBegin, press.event);
}

void PointerRouter::End(Press& press, bool canceled) {
    // Judged first, because the handlers of the up may change what lies under the finger.
    Node* hit = canceled ? nullptr : Ui::HitTest(press.event.pixel);
    // The release must find the same click node as the press did. After a cancel the hit is null,
    // which cannot match.
    const bool clicks = press.clickable && Nearest<ClickHandler>(hit) == press.clickable;
    // The nearest node that handles any of the four blocks those above it: if it takes no drops,
    // nobody gets OnDrop.
    const Handle<Node> droppedOn = Nearest<PressHandler, ClickHandler, DragHandler, DropHandler>(hit);

    press.event.pressed = press.pressed;
    Send(press.pressed, &PressHandler::OnPointerUp, press.event);
    if (clicks) Send(press.clickable, &ClickHandler::OnClick, press.event);
    if (press.dragging) {
        // The target hears of the drop before the dragged node hears of the end, so OnDrop runs
        // while the drag is still on. A canceled drag has no target but still gets OnDragEnd.
        Send(droppedOn, &DropHandler::OnDrop, press.event);
        Send(press.draggable, &DragHandler::OnDragEnd, press.event);
    }
}

}  // namespace engine
