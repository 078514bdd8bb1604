/*
 * Searches the active scene tree, root by root and parents before children, for the first
 * touchable node with a known closing name. The two entry points share that search and differ only
 * in the roots they admit. The result is a plain pointer into the scene, to be used before further
 * frames run.
 */
#include "playtest/pilot/Closers.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "playtest/Session.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kLowestPopUpOrder = 50;
// Names are compared whole and with case. Their order sets no priority, as the place in the tree
// decides.
constexpr std::string_view kNames[] = {"TipButton",   "shopSure",    "confirm",  "ButtonGiveUp", "CancelButton",
                                       "CloseButton", "closeButton", "CloseBtn", "Close"};

bool IsPopUp(const Node& root) {
    // Only a canvas on the root itself is looked at, not one further down.
    const Canvas* canvas = root.Get<Canvas>();
    return canvas && canvas->Order() >= kLowestPopUpOrder;
}

const Node* CloserUnder(const Session& session, const Node& node) {
    if (!node.IsActive()) return nullptr;
    if (std::ranges::count(kNames, node.Name()) > 0 && session.TouchPoint(node)) return &node;
    for (const Node* child : node.Children()) {
        if (const Node* closer = CloserUnder(session, *child)) return closer;
    }
    return nullptr;
}

}  // namespace

const Node* PopUpCloser(const Session& session) {
    for (const Node* root : Scene::Roots()) {
        if (const Node* closer = IsPopUp(*root) ? CloserUnder(session, *root) : nullptr) return closer;
    }
    return nullptr;
}

const Node* WindowCloser(const Session& session) {
    for (const Node* root : Scene::Roots()) {
        if (const Node* closer = CloserUnder(session, *root)) return closer;
    }
    return nullptr;
}

}  // namespace playtest
