// The tasks that every tree can use; docs/engine/trees.md describes them.

#include <numeric>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/behaviour/TreeBuilder.h"

namespace engine {
namespace {

/// Runs its children in order for as long as they end with `carryOn`.
class Chain : public Task {
public:
    explicit Chain(Status carryOn = Status::Success) : m_carryOn(carryOn) {}

protected:
    void OnStart() override { m_next = 0; }
    // m_next outlives the tick, so a child that returned Running is resumed without running the
    // earlier ones again. For a Selector, which carries on after Failure, children that end
    // Failure, Success stop it at the second with Success. With no children the result is
    // `carryOn`.
    Status OnTick() override {
        for (; m_next < Children().size(); ++m_next) {
            const Status status = Children()[ChildAt(m_next)]->Run();
            if (status != m_carryOn) return status;
        }
        return m_carryOn;
    }
    virtual std::size_t ChildAt(std::size_t turn) const { return turn; }

    std::size_t m_next = 0;

private:
    Status m_carryOn;
};

class RandomSelector : public Chain {
public:
    RandomSelector() : Chain(Status::Failure) {}

private:
    // The order is drawn here and not in OnTick, because m_next must still point at the same child
    // when a Running one is resumed.
    void OnStart() override {
        Chain::OnStart();
        m_order.resize(Children().size());
        std::iota(m_order.begin(), m_order.end(), 0);
        // A Fisher-Yates shuffle. Range excludes its upper end, so `i` covers the slots 0 to i -
        // 1: three children swap slot 2 with one of 0 to 2, then slot 1 with one of 0 to 1. The
        // draws come from the simulation's stream.
        for (int i = static_cast<int>(m_order.size()); i > 1; --i)
            std::swap(m_order[i - 1], m_order[Random::Range(0, i)]);
    }
    std::size_t ChildAt(std::size_t turn) const override { return m_order[turn]; }

    std::vector<std::size_t> m_order;
};

// Starts from the first child on every tick, so an earlier child can take over from a later one
// that was running. As soon as one does not fail, all after it are aborted: if the third was
// running and the first now succeeds, the second and third are aborted.
class Priority : public Task {
    Status OnTick() override {
        Status status = Status::Failure;
        for (const auto& child : Children()) {
            if (status == Status::Failure) {
                status = child->Run();
            } else {
                child->Abort();
            }
        }
        return status;
    }
};

// Runs all children in the same tick and remembers which have succeeded, so those are not started
// again while the others go on. The first failure ends it at once, and children after that one are
// not run in that tick. With no children it succeeds.
class Parallel : public Task {
    void OnStart() override { m_succeeded.assign(Children().size(), false); }
    Status OnTick() override {
        Status result = Status::Success;
        for (std::size_t i = 0; i < Children().size(); ++i) {
            if (m_succeeded[i]) continue;
            const Status status = Children()[i]->Run();
            if (status == Status::Failure) return status;
            m_succeeded[i] = status == Status::Success;
            if (!m_succeeded[i]) result = Status::Running;
        }
        return result;
    }

    std::vector<bool> m_succeeded;
};

// The first child to end, in child order, decides the result, be it success or failure; later
// children are not run in that tick. With no children it keeps running.
class Race : public Task {
    Status OnTick() override {
        for (const auto& child : Children()) {
            if (const Status status = child->Run(); status != Status::Running) return status;
        }
        return Status::Running;
    }
};

/// Its first child is the condition.
class While : public Chain {
    // Starts at 1 because child 0 is the condition, which OnTick runs itself, before the body on
    // every tick. Only Failure stops the body; a condition that returns Running counts as holding.
    void OnStart() override { m_next = 1; }
    Status OnTick() override { return Children()[0]->Run() == Status::Failure ? Status::Failure : Chain::OnTick(); }
};

class Repeat : public Chain {
public:
    static void Describe(TaskType<Repeat>& type) {
        type.Field("count", &Repeat::m_count);
        type.Field("stopOnFailure", &Repeat::m_stopOnFailure);
    }

private:
    void OnStart() override { m_next = m_rounds = 0; }
    Status OnTick() override {
        const Status status = Chain::OnTick();
        // A failed round counts like any other unless stopOnFailure is set.
        if (status == Status::Running || (status == Status::Failure && m_stopOnFailure)) return status;
        m_next = 0;
        // At most one round ends per tick. With a count of 3 and children that finish at once, the
        // ticks give Running, Running, Success. A count of 0 or less repeats without end, and the
        // rounds are then not counted.
        return *m_count > 0 && ++m_rounds >= *m_count ? Status::Success : Status::Running;
    }

    Bound<int> m_count;
    bool m_stopOnFailure = false;
    int m_rounds = 0;
};

/// A sequence whose two endings are each reported as something else. Running means "try again next frame".
class Remap : public Chain {
public:
    Remap(Status onSuccess, Status onFailure) : m_onSuccess(onSuccess), m_onFailure(onFailure) {}

private:
    Status OnTick() override {
        const Status status = Chain::OnTick();
        if (status == Status::Running) return status;
        // When an ending is mapped to Running, the task has not finished, so the chain has to be
        // rewound here for the next tick to begin at the first child.
        m_next = 0;
        return status == Status::Success ? m_onSuccess : m_onFailure;
    }

    Status m_onSuccess, m_onFailure;
};

// Once the chain has succeeded, later ticks report Success without running the children. A failure
// leaves m_done false, so the chain can be tried again. Nothing here clears the flag after a
// success, so it lasts as long as the task object.
class Once : public Chain {
    Status OnTick() override {
        const Status status = m_done ? Status::Success : Chain::OnTick();
        m_done = status == Status::Success;
        return status;
    }

    bool m_done = false;
};

class Constant : public Task {
public:
    explicit Constant(Status status) : m_status(status) {}

private:
    Status OnTick() override { return m_status; }

    Status m_status;
};

class Wait : public Task {
public:
    static void Describe(TaskType<Wait>& type) {
        type.Field("seconds", &Wait::m_seconds);
        type.Field("max", &Wait::m_max);
    }

private:
    void OnStart() override {
        // The end is fixed at the start, so a random length is drawn once per wait. Seconds 1 and
        // max 3 end between 1 and 3 game seconds later; a max not above `seconds` is ignored and
        // draws nothing.
        m_end = Time::PreciseNow() + (*m_max > *m_seconds ? Random::Range(*m_seconds, *m_max) : *m_seconds);
    }
    Status OnTick() override { return Time::PreciseNow() >= m_end ? Status::Success : Status::Running; }

    Bound<float> m_seconds, m_max;
    double m_end = 0;
};

class Chance : public Task {
public:
    static void Describe(TaskType<Chance>& type) { type.Field("probability", &Chance::m_probability); }

private:
    // Range can return exactly 1, which is not below 1, so certainty is tested separately; that
    // case takes no number from the stream. A probability of 0 cannot succeed.
    Status OnTick() override { return SucceedIf(*m_probability >= 1 || Random::Range(0.f, 1.f) < *m_probability); }

    Bound<float> m_probability;
};

/// Works on a variable of whatever type the game's tasks have given it.
class VariableTask : public Task {
public:
    template <class T>
    static void Describe(TaskType<T>& type) {
        type.Field("variable", &VariableTask::m_variable);
        type.Field("value", &VariableTask::m_value);
    }

protected:
    VariableSlot& Slot(std::string_view name) const {
        // The "@" is optional for the "variable" field but is what marks a variable in an operand,
        // so both spellings end up here.
        if (name.starts_with('@')) name.remove_prefix(1);
        return Tree().BoardOf(name).Untyped(name);
    }
    static bool IsVariable(const Value& operand) { return operand.IsText() && operand.AsText().starts_with('@'); }
    // A text starting with "@" is read as the variable's current value; any other operand stands
    // for itself.
    Value Evaluate(const Value& operand) const {
        return IsVariable(operand) ? Slot(operand.AsText()).ToJson() : operand;
    }
    Status Store(const Value& value) const {
        // The slot converts the JSON to its own type, with this task's node as the context.
        Slot(m_variable).Assign(value, {GetNode()});
        return Status::Success;
    }

    std::string m_variable;
    Value m_value;
};

class Set : public VariableTask {
    Status OnTick() override {
        // A direct copy is tried first because ToJson reduces a node or other reference to whether
        // it is set. Only when the types differ does the value travel as JSON.
        if (IsVariable(m_value) && Slot(m_variable).CopyFrom(Slot(m_value.AsText()))) return Status::Success;
        return Store(Evaluate(m_value));
    }
};

class Add : public VariableTask {
    // Both sides must be numbers, or AsDouble throws. The sum is handed over as a Real even when
    // both are integers.
    Status OnTick() override { return Store(Slot(m_variable).ToJson().AsDouble() + Evaluate(m_value).AsDouble()); }
};

class SetRandom : public VariableTask {
public:
    static void Describe(TaskType<SetRandom>& type) {
        type.Field("variable", &SetRandom::m_variable);
        type.Field("min", &SetRandom::m_value);
        type.Field("max", &SetRandom::m_max);
    }

private:
    Status OnTick() override {
        const Value min = Evaluate(m_value), max = Evaluate(m_max);
        // The variable's current type picks the kind of draw. The integer Range excludes its
        // maximum, so 1 is added to include it: min 1 and max 6 call Range(1, 7) and give 1 to 6.
        if (Slot(m_variable).ToJson().IsInteger()) return Store(Random::Range(min.AsInt(), max.AsInt() + 1));
        return Store(Random::Range(min.AsFloat(), max.AsFloat()));
    }

    Value m_max;
};

class Compare : public VariableTask {
public:
    static void Describe(TaskType<Compare>& type) {
        VariableTask::Describe(type);
        type.Field("is", &Compare::m_relation);
    }

private:
    // The left side, the variable, decides how both are compared.
    static std::partial_ordering Order(const Value& left, const Value& right) {
        // Compared as floats, since a float variable holding 0.1 differs from the double 0.1 of a
        // JSON literal.
        if (left.IsNumber()) return left.AsFloat() <=> right.AsFloat();
        // A null on the right counts as false. As references read as whether they are set, "=="
        // with null tests for an unset one.
        if (left.IsBool()) return left.AsBool() <=> (!right.IsNull() && right.AsBool());
        if (left.IsText()) return left.AsText() <=> right.AsText();
        const bool same = Near(ReadAs<Vec3>(left), right.IsNull() ? kZero : ReadAs<Vec3>(right));
        // Vectors have no order: when they differ, only "!=" succeeds; when they are near, so do
        // "<=" and ">=" besides "==".
        return same ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }

    Status OnTick() override {
        const auto order = Order(Slot(m_variable).ToJson(), Evaluate(m_value));
        if (m_relation == "==") return SucceedIf(order == 0);
        if (m_relation == "!=") return SucceedIf(order != 0);
        if (m_relation == "<") return SucceedIf(order < 0);
        if (m_relation == "<=") return SucceedIf(order <= 0);
        if (m_relation == ">") return SucceedIf(order > 0);
        if (m_relation == ">=") return SucceedIf(order >= 0);
        throw Error("unknown relation \"" + m_relation + '"');
    }

    std::string m_relation = "==";
};

template <class T, class... Arguments>
void RegisterParent(const char* name, Arguments... arguments) {
    RegisterTask<T>(name, arguments...).takesChildren = true;
}

}  // namespace

void RegisterGenericTasks() {
    // Sequence and Selector are the same class and differ only in the status that lets them go on
    // to the next child.
    RegisterParent<Chain>("Sequence", Status::Success);
    RegisterParent<Chain>("Selector", Status::Failure);
    RegisterParent<RandomSelector>("RandomSelector");
    RegisterParent<Priority>("Priority");
    RegisterParent<Parallel>("Parallel");
    RegisterParent<Race>("Race");
    RegisterParent<While>("While");
    RegisterParent<Repeat>("Repeat");
    // The two statuses replace Success and Failure in that order: Until retries after a failure,
    // Not swaps the endings, and Try succeeds either way.
    RegisterParent<Remap>("Until", Status::Success, Status::Running);
    RegisterParent<Remap>("Not", Status::Failure, Status::Success);
    RegisterParent<Remap>("Try", Status::Success, Status::Success);
    RegisterParent<Once>("Once");

    RegisterTask<Constant>("Idle", Status::Running);
    RegisterTask<Constant>("Succeed", Status::Success);
    RegisterTask<Constant>("Fail", Status::Failure);
    RegisterTask<Wait>("Wait");
    RegisterTask<Chance>("Chance");
    RegisterTask<Set>("Set");
    RegisterTask<Add>("Add");
    RegisterTask<SetRandom>("SetRandom");
    RegisterTask<Compare>("Compare");
}

}  // namespace engine
