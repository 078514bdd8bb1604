// Turning a unit's covers into a list of points, and choosing the next one.

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "game/core/Logger.h"
#include "game/enemy/ai/Places.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/player/role/CoversManager.h"

namespace game {
namespace {

using engine::Node;
using engine::TaskType;
using engine::Vec3;

// The centre, left and right of a cover. `AcMoveToNext` also uses it as the stride from one cover
// to the next, so the two must agree.
constexpr int kSlotsPerCover = 3;

// The tree's own list and not a copy, so what one task builds here the later steps read.
SharedVec3List& Path(const UnitTask& task) {
    return task.Var<SharedVec3List>("m_allTarget");
}

int CountOf(const SharedVec3List& points) {
    return static_cast<int>(points.size());
}

// The point is held twice, in the tree and on the unit. Setting both here keeps them equal.
void HeadFor(const UnitTask& task, Vec3 point) {
    task.Point("m_nextTarget") = point;
    task.Unit().m_nextTarget = point;
}

// The list must not be empty. The upper bound is left out of the draw, so three points give an
// index from 0 to 2.
Vec3 PickFrom(const SharedVec3List& points) {
    return points[engine::Random::Range(0, CountOf(points))];
}

// Works on a copy, so the caller's list stays whole. Each claim takes out one equal entry: a
// centre listed three times and claimed once is still offered twice.
SharedVec3List Unclaimed(SharedVec3List points) {
    for (const Vec3& claimed : ClaimedSlots()) RemoveOne(points, claimed);
    return points;
}

void FillMagazine(const UnitTask& task) {
    task.Int("m_currentBulletCount") = static_cast<int>(task.Unit().m_weaponData.Weapon_magazine_size());
}

// ---- Building the list

/// The places themselves, as a route.
class PointInit : public UnitTask {
    void OnStart() override {
        Int("m_aiState") = AiState::kStart;
        ReadyAgent(Unit());
        // Without this, running the task again would add the same route a second time.
        Path(*this).clear();
    }

    Status OnTick() override {
        if (!Unit().Loaded()) return Status::Failure;
        for (const std::string& number : Unit().attack_pos) {
            // A place missing from the scene is logged and left out, so the route gets shorter
            // instead of failing.
            if (const Node* place = engine::Scene::Find(PlaceName(number))) {
                Path(*this).push_back(place->Position());
            } else {
                Logger::LogError(PlaceName(number) + " is null");
            }
        }
        // This is the point that `IsLastPoint` compares with. An empty route leaves the earlier
        // value. The next point is not set here; a choosing step has to follow.
        if (!Path(*this).empty()) Point("m_lastTarget") = Path(*this).back();
        Unit().m_animator->SetEnabled(true);
        return Status::Success;
    }
};

/// Slots behind each cover; the unit claims a free one of the first.
class SetAiAllTarget : public UnitTask {
public:
    static void Describe(TaskType<SetAiAllTarget>& type) {
        type.Field("m_blindCount", &SetAiAllTarget::m_blindCount);
        type.Field("m_back_distance", &SetAiAllTarget::m_back_distance);
        type.Field("m_distance", &SetAiAllTarget::m_distance);
    }

private:
    void OnStart() override {
        ReadyAgent(Unit());
        Path(*this).clear();
        // Goes together with the path: the records are stored under its slots and would outlive
        // them.
        Var<SharedDicVec3>("m_allTargetDic").Clear();
        Int("m_aiState") = AiState::kStart;
        FillMagazine(*this);
        // Zero lies in the past for these deadlines, so no wait from an earlier run carries over.
        for (const char* deadline : {"m_aiTime", "m_cdTime", "m_aniTime"}) Float(deadline) = 0;
    }

    Status OnTick() override {
        if (!Unit().Loaded()) return Status::Failure;
        // The slots have to exist before one can be claimed. `ClaimFirstSlot` reads both the path
        // and `m_firstCover`, and this call fills them.
        BuildSlots();
        ClaimFirstSlot();
        Unit().m_animator->SetEnabled(true);
        return Status::Success;
    }

    void BuildSlots() {
        const std::vector<std::string>& numbers = Unit().attack_pos;
        m_firstCover.clear();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Runs before the slots of the last cover but one are added. With four covers of three
            // slots, i is 2, the path holds six slots, and the sixth is taken. With two covers the
            // path is still empty and nothing is set. The test adds to i because `size()` is
            // unsigned, and with one cover `size() - 2` would wrap round.
            if (i + 2 == numbers.size() && !Path(*this).empty()) Point("m_lastTarget") = Path(*this).back();
            // Only the first number can fill `m_firstCover`. If that cover is missing, the list
            // stays empty and the claim falls back on the whole path.
            if (const Node* cover = FindPlace(numbers[i])) {
                AddSlotsOf(*cover, i == 0);
            } else {
                Logger::Log("can not find " + PlaceName(numbers[i]));
            }
        }
    }

    /// The centre, the left and the right; past the third, every slot is the centre again, so that several units
    /// may share it, and the record of that place stays the centre's.
    void AddSlotsOf(const Node& cover, bool first) {
        for (int point = 0; point < m_blindCount; ++point) {
            // With an `m_distance` of 1.5, points 0 to 4 give 0, -1.5, 1.5, 0 and 0.
            const float sideways = point == 1 ? -m_distance : point == 2 ? m_distance : 0;
            // The offset is turned with the cover, so "behind" follows the way the cover faces.
            // For an unturned cover at (10, 0, 0), point 1 lands at (8.5, 0, -1.5).
            const Vec3 slot = cover.Position() + cover.Rotation() * Vec3{sideways, 0, -m_back_distance};
            Path(*this).push_back(slot);
            if (point < kSlotsPerCover)
                Var<SharedDicVec3>("m_allTargetDic")[slot] = {cover.Name(), cover.Layer(), point};
            if (first) m_firstCover.push_back(slot);
        }
    }

    /// A free slot of the first cover; with none free, or the first cover missing, the first slot of all.
    void ClaimFirstSlot() {
        const SharedVec3List& path = Path(*this);
        // With no slots at all nothing is claimed, the next point stays as it was, and the task
        // still succeeds.
        if (path.empty()) return;
        const SharedVec3List free = Unclaimed(m_firstCover);
        const Vec3 slot = free.empty() ? path.front() : PickFrom(free);
        RemoveOne(ClaimedSlots(), slot);
        ClaimedSlots().push_back(slot);
        HeadFor(*this, slot);
    }

    int m_blindCount = kSlotsPerCover;
    float m_back_distance = 1.5f;
    float m_distance = 1.5f;
    // Holds the first cover's slots between the two halves of a tick, repeats of the centre
    // included.
    SharedVec3List m_firstCover;
};

/// Scattered points across each of the player's covers from him, for those who fight hand to hand.
class SetAiBlindageAllTarget : public UnitTask {
public:
    static void Describe(TaskType<SetAiBlindageAllTarget>& type) {
        type.Field("m_blindCount", &SetAiBlindageAllTarget::m_blindCount);
        type.Field("m_distance", &SetAiBlindageAllTarget::m_distance);
    }

private:
    void OnStart() override {
        // Published for `SetMoveNextTarget`, which needs the number of points per cover to find a
        // cover's share of the list.
        Int("m_blindCount") = m_blindCount;
        Var<SharedVec3List>("m_allBlindageTarget").clear();
    }

    Status OnTick() override {
        const CoversManager* covers = CoversManager::Instance();
        if (!Unit().Loaded() || !covers) return Status::Failure;
        // Points are stored cover by cover in blocks of `m_blindCount`: with 10 to a cover, cover
        // 2 owns the indexes 20 to 29.
        for (int cover = 0; cover < covers->GetPosListCount(); ++cover) {
            for (int i = 0; i < m_blindCount; ++i) {
                Var<SharedVec3List>("m_allBlindageTarget").push_back(DrawSlot(covers->getItemByIndex(cover)));
            }
        }
        return Status::Success;
    }

    Vec3 DrawSlot(const CoversManager::CoverPointEntry& cover) const {
        constexpr float kUsualDistance = 3;
        // An `atk_distance` of -1 stands for "not given".
        const float back = Unit().atk_distance == -1 ? kUsualDistance : Unit().atk_distance;
        // With 10 points the draw is 0 to 9, divided by 9, so the share runs from 0 to 1 with both
        // ends possible. The `max` avoids a division by zero when there is only one point.
        const float share = static_cast<float>(engine::Random::Range(0, m_blindCount)) / std::max(m_blindCount - 1, 1);
        const float side = engine::Random::Range(0, 2) == 0 ? -1 : 1;
        // A share of 1 and a width of 3 give 1.5 metres to either side. The draws are independent,
        // so two points may coincide.
        return cover.targetPosition + cover.targetTransform->Rotation() * Vec3{side * share * m_distance / 2, 0, -back};
    }

    int m_blindCount = 10;
    float m_distance = 3;  ///< The width that the points are scattered over.
};

/// A flyer's circuit; it makes for the last point first.
class FlyPointInit : public UnitTask {
public:
    static void Describe(TaskType<FlyPointInit>& type) {
        type.Field("m_back_distance", &FlyPointInit::m_back_distance);
    }

private:
    // Readies no agent, unlike the lists for walkers, since `FlyMoveToPoint` moves the node
    // itself.
    void OnStart() override {
        Path(*this).clear();
        FillMagazine(*this);
        Int("m_aiState") = AiState::kStart;
    }

    Status OnTick() override {
        for (const std::string& number : Unit().attack_pos) {
            if (const Node* place = engine::Scene::Find(PlaceName(number))) {
                // Each point is drawn back from its place, against the way the place faces. Places
                // that are not found are skipped.
                Path(*this).push_back(place->Position() - place->Forward() * m_back_distance);
            }
        }
        // Starting from the last point, `SetFlyNextPoint` goes on with the first, and the circuit
        // runs in order. Without any places the flyer keeps its own position.
        Point("m_nextTarget") = Path(*this).empty() ? GetNode()->Position() : Path(*this).back();
        Unit().m_animator->SetEnabled(true);
        return Status::Success;
    }

    float m_back_distance = 1.5f;
};

// ---- Choosing the next point. Each fails when there is none to choose.

/// Claims a free slot of a later cover, or near the end of the path one of its last five.
bool AcMoveToNext(UnitTask& task) {
    constexpr int kLastSlots = 5;
    const SharedVec3List& path = Path(task);
    if (path.empty()) return false;

    const Vec3 present = task.Point("m_nextTarget");
    // Twelve slots and a present index of 1 give min(4, 7), so slots 4 to 11 are open to choice. A
    // present index of 10 gives min(13, 7), the last five. On a path of three, the limit of -2 is
    // raised to 0 and the whole path counts.
    const int first = std::max(0, std::min(IndexOf(path, present) + kSlotsPerCover, CountOf(path) - kLastSlots));
    const SharedVec3List free = Unclaimed({path.begin() + first, path.end()});
    // With every candidate taken, any slot of the whole path will do, claimed or not, so a crowded
    // path never stops a unit.
    const Vec3 slot = PickFrom(free.empty() ? path : free);
    // The old slot is released only after the draw. Until then it counts as taken, which steers
    // the unit away from where it already is.
    RemoveOne(ClaimedSlots(), present);
    ClaimedSlots().push_back(slot);
    HeadFor(task, slot);
    return true;
}

/// Stays at the last point.
bool SetNextPoint(UnitTask& task) {
    const SharedVec3List& path = Path(task);
    if (path.empty()) return false;
    // On a path of three, index 1 goes to 2, and 2 stays at 2.
    HeadFor(task, path[std::min(IndexOf(path, task.Point("m_nextTarget")) + 1, CountOf(path) - 1)]);
    return true;
}

/// Goes round and round.
bool SetFlyNextPoint(UnitTask& task) {
    const SharedVec3List& path = Path(task);
    if (path.empty()) return false;
    // On a path of three, index 2 goes back to 0.
    HeadFor(task, path[(IndexOf(path, task.Point("m_nextTarget")) + 1) % CountOf(path)]);
    return true;
}

// Combines two settings: the container type says which part of the path may be chosen from, and
// the point type says how to step through that part.
class SetNextPointByType : public UnitTask {
public:
    enum PointContainerType { T_All, T_ExceptFirst, T_ExceptLast, T_ExceptFL };
    enum PointType {
        T_OrderUp,
        T_OrderDown,
        T_OrderLoopUp,
        T_OrderLoopDown,
        T_OrderUpAndDowm,
        T_Random,
        T_First,
        T_Last
    };

    static void Describe(TaskType<SetNextPointByType>& type) {
        // Both lists of names follow the order of their enums and have to change along with them.
        type.Choice("m_PointContainerType", &SetNextPointByType::m_PointContainerType,
                    {"T_All", "T_ExceptFirst", "T_ExceptLast", "T_ExceptFL"});
        type.Choice("m_nextPointType", &SetNextPointByType::m_nextPointType,
                    {"T_OrderUp", "T_OrderDown", "T_OrderLoopUp", "T_OrderLoopDown", "T_OrderUpAndDowm", "T_Random",
                     "T_First", "T_Last"});
    }

private:
    Status OnTick() override {
        const SharedVec3List points = Candidates();
        if (points.empty()) return Status::Failure;
        // The index counts within the candidates, not the whole path. `NextIndex` may return less
        // than 0, as `T_OrderDown` does at the first point; the `max` turns that into staying at
        // the first.
        HeadFor(*this, points[std::max(0, NextIndex(IndexOf(points, Point("m_nextTarget")), CountOf(points)))]);
        return Status::Success;
    }

    SharedVec3List Candidates() const {
        const SharedVec3List& path = Path(*this);
        const int skipFirst = m_PointContainerType == T_ExceptFirst || m_PointContainerType == T_ExceptFL;
        const int skipLast = m_PointContainerType == T_ExceptLast || m_PointContainerType == T_ExceptFL;
        // Leaving out both ends of a path of two leaves nothing, so the task fails. Of five
        // points, those at 1 to 3 remain. The check also keeps the two iterators below from
        // crossing.
        if (CountOf(path) <= skipFirst + skipLast) return {};
        return {path.begin() + skipFirst, path.end() - skipLast};
    }

    int NextIndex(int present, int count) const {
        switch (m_nextPointType) {
            case T_OrderUp:
                return std::min(present + 1, count - 1);
            case T_OrderDown:
                return present - 1;
            case T_OrderLoopUp:
                return (present + 1) % count;
            case T_OrderLoopDown:
                // The first point wraps round to the last, and so does a negative index.
                return present > 0 ? present - 1 : count - 1;
            case T_OrderUpAndDowm:
                return UpAndDown(present, count);
            case T_Random:
                return AnyOther(present, count);
            case T_First:
                return 0;
            case T_Last:
                return count - 1;
        }
        return 0;
    }

    /// A turn jumps to the opposite end.
    int UpAndDown(int present, int count) const {
        // Kept in the tree, so the direction survives from tick to tick. Above zero means up,
        // anything else down.
        int& direction = Int("NextPointDir");
        const bool up = direction > 0;
        if (up && present + 1 < count) return present + 1;
        if (!up && present > 1) return present - 1;
        direction = -direction;
        return up ? 0 : count - 1;
    }

    static int AnyOther(int present, int count) {
        // With a single point the loop below could never find another one, so this case is settled
        // first.
        if (count < 2) return 0;
        int index = present;
        while (index == present) index = engine::Random::Range(0, count);
        return index;
    }

    PointContainerType m_PointContainerType = T_All;
    PointType m_nextPointType = T_OrderUp;
};

bool SetNextTargetIndex(UnitTask& task) {
    const CoversManager* covers = CoversManager::Instance();
    // Keeps the player's cover as it is now. `SetMoveNextTarget` uses the kept number, so it aims
    // at this cover even if he moves on in between.
    if (covers) task.Int("m_nextTargetIndex") = covers->curIndex;
    return covers != nullptr;
}

/// One of the points before the player's cover of that index.
bool SetMoveNextTarget(UnitTask& task) {
    const SharedVec3List& slots = task.Var<SharedVec3List>("m_allBlindageTarget");
    const int perCover = task.Int("m_blindCount");
    // For cover 2 with 10 points to a cover, a draw of 4 gives index 24.
    const int index = task.Int("m_nextTargetIndex") * perCover + engine::Random::Range(0, perCover);
    // Also catches a list that has not been built yet: with no slots every index is out of range,
    // and the step fails.
    if (index < 0 || index >= CountOf(slots)) return false;
    task.Point("m_nextTarget") = slots[index];
    return true;
}

/// The very place where the player stands.
bool SetNextTarget(UnitTask& task) {
    const CoversManager* covers = CoversManager::Instance();
    // Checked before `getCurItem` is asked, since the current index may lie past the end of the
    // list.
    if (!covers || covers->curIndex >= covers->GetPosListCount()) return false;
    task.Point("m_nextTarget") = covers->getCurItem().targetPosition;
    return true;
}

/// Within a fixed hundred-thousandth of a metre, however far from the origin the battlefield lies.
bool IsLastPoint(UnitTask& task) {
    constexpr float kSamePoint = 0.00001f;
    // So small a tolerance is enough when both points are copies of one stored position, as
    // `KidnapPeople` makes them; it is no test of how near the unit itself is.
    return engine::Distance(task.Point("m_nextTarget"), task.Point("m_lastTarget")) < kSamePoint;
}

}  // namespace

void RegisterPathTasks() {
    using engine::RegisterTask;

    RegisterTask<PointInit>("PointInit");
    RegisterTask<SetAiAllTarget>("SetAiAllTarget");
    RegisterTask<SetAiBlindageAllTarget>("SetAiBlindageAllTarget");
    RegisterTask<FlyPointInit>("FlyPointInit");

    // This step and the next two only read the path, and fail until one of the tasks above has
    // filled it.
    RegisterStep("AcMoveToNext", AcMoveToNext);
    RegisterStep("SetNextPoint", SetNextPoint);
    RegisterStep("SetFlyNextPoint", SetFlyNextPoint);
    RegisterTask<SetNextPointByType>("SetNextPointByType");
    RegisterStep("SetNextTargetIndex", SetNextTargetIndex);
    RegisterStep("SetMoveNextTarget", SetMoveNextTarget);
    RegisterStep("SetNextTarget", SetNextTarget);
    RegisterStep("IsLastPoint", IsLastPoint);
}

}  // namespace game
