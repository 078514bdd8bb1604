/*
 * Finds what touches each loose trigger, compares the pairs with those of the previous call, and
 * tells both nodes of each pair. Pairs that ended are reported first, then the present ones as
 * entered or stayed. Only lastMeetings survives between calls.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

struct Meeting {
    Handle<Collider> trigger;
    Handle<Collider> other;
    Contact contact;
};

// Handles, not pointers, because a collider may be gone by the next call; Report then tells
// neither side.
std::vector<Meeting> lastMeetings;

// Order does not matter: two triggers that touch find each other in turn, and only the first
// finding is kept.
bool Contains(const std::vector<Meeting>& meetings, ObjectId a, ObjectId b) {
    return std::ranges::any_of(meetings, [=](const Meeting& m) {
        return (m.trigger.Id() == a && m.other.Id() == b) || (m.trigger.Id() == b && m.other.Id() == a);
    });
}

void FindMeetings(Collider& trigger, std::vector<Meeting>& meetings) {
    const Aabb bounds = trigger.Bounds();
    const auto meets = [&](const Aabb& box) { return Overlaps(bounds, box); };
    ColliderIndex::Instance().Search(Physics::kEveryLayer, meets, [&](Collider& other) {
        // Equal when neither has a body, and when both belong to one.
        if (trigger.Body() == other.Body() || Contains(meetings, trigger.Id(), other.Id())) return;
        if (const auto contact = Dynamics::Instance().Touch(trigger.Placed().object, other.Placed().object)) {
            meetings.push_back({&trigger, &other, *contact});
        }
    });
}

void Report(ContactKind kind, const Meeting& meeting) {
    const auto tell = [&](Collider* listener, Collider* other, const Vec3& normal) {
        if (listener && other)
            listener->GetNode()->ReportContact(kind, {other->GetNode(), meeting.contact.point, normal});
    };
    // Touch gives the normal out of the second object, so each listener receives one that points
    // out of the other collider.
    tell(meeting.trigger, meeting.other, meeting.contact.normal);
    tell(meeting.other, meeting.trigger, -meeting.contact.normal);
}

}  // namespace

void ReportTriggers() {
    std::vector<Meeting> meetings;
    for (Collider* collider : ColliderIndex::Instance().Loose()) {
        if (collider->IsTrigger()) FindMeetings(*collider, meetings);
    }
    // Updated before any hook runs, and the loops below use local lists, so hooks cannot disturb
    // them.
    const std::vector<Meeting> before = std::exchange(lastMeetings, meetings);
    for (const Meeting& meeting : before) {
        if (!Contains(meetings, meeting.trigger.Id(), meeting.other.Id())) Report(ContactKind::TriggerExit, meeting);
    }
    for (const Meeting& meeting : meetings) {
        const bool stayed = Contains(before, meeting.trigger.Id(), meeting.other.Id());
        Report(stayed ? ContactKind::TriggerStay : ContactKind::TriggerEnter, meeting);
    }
}

}  // namespace engine
