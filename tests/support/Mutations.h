/*
 * Damages a document by picking one of its nodes by number and rebuilding the tree with that node
 * replaced, a few times over. Every choice draws from one generator, so a result depends on the
 * seed and on all calls made before it on the same object.
 */
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/base/Value.h"

/// Deterministic damage to a document from outside: values of the wrong type, huge and negative numbers, missing
/// keys, cut and repeated lists, deep nesting. Each call makes one to four changes.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    engine::Value Mutate(engine::Value document) {
        for (int change = Pick(3); change >= 0; --change) {
            // Counted afresh for each change, because the one before may have added or removed
            // nodes. A later change can also hit what an earlier one put in.
            int place = Pick(Count(document) - 1);
            document = Rebuild(document, place);
        }
        return document;
    }

    /// The document's text, cut short somewhere.
    std::string Truncate(const engine::Value& document) {
        const std::string text = document.Dump();
        // Keeps 0 to size - 1 characters, so at least the last one is lost: of 10 characters, 0 to
        // 9 stay.
        return text.substr(0, Pick(static_cast<int>(text.size()) - 1));
    }

    /// 0..`most`.
    int Pick(int most) { return std::uniform_int_distribution(0, most)(m_random); }

private:
    static int Count(const engine::Value& node) {
        int count = 1;
        for (const engine::Value& child : node.Items()) count += Count(child);
        return count;
    }

    /// A copy with the node at `place`, counted depth first from 0, damaged.
    engine::Value Rebuild(const engine::Value& node, int& place) {
        // `place` is shared by the whole recursion and drops by one per node visited. In
        // {"a":[1,2],"b":3} the object is 0, the list 1, its items 2 and 3, and b's value 4. Once
        // the target is passed the number is negative, so the remaining nodes are copied as they
        // are.
        if (place-- == 0) return Damaged(node);
        engine::Value copy = node.IsObject() ? engine::Value::Object() : node.IsArray() ? engine::Value::Array() : node;
        for (std::size_t i = 0; i < node.Size(); ++i) {
            engine::Value child = Rebuild(node.At(i), place);
            node.IsObject() ? copy.Set(node.Keys()[i], std::move(child)) : copy.Append(std::move(child));
        }
        return copy;
    }

    static engine::Value Nested(int depth) {
        engine::Value value = engine::Value::Array();
        for (int level = 0; level < depth; ++level) value = engine::Value::Array({value});
        return value;
    }

    engine::Value Damaged(const engine::Value& node) {
        // The smallest int is written as a difference because 2147483648 does not fit an int
        // literal.
        const std::vector<engine::Value> replacements = {engine::Value(),
                                                         "",
                                                         "x",
                                                         "12abc",
                                                         engine::Value(true),
                                                         engine::Value::Array(),
                                                         engine::Value::Object(),
                                                         -1,
                                                         0,
                                                         -2147483647 - 1,
                                                         2147483647,
                                                         engine::Value(std::int64_t{99999999999}),
                                                         1e300,
                                                         -1e300,
                                                         0.5,
                                                         Nested(60),
                                                         "2026-02-30 25:61:00"};
        // With 17 replacements this draws 0 to 20. 0 to 16 pick a replacement; 17 to 20 damage the
        // node according to its own type, and leave a number, a boolean or an empty object as it
        // was.
        const int kind = Pick(static_cast<int>(replacements.size()) + 3);
        if (kind < static_cast<int>(replacements.size())) return replacements[kind];
        engine::Value damaged = node;
        if (node.IsObject() && node.Size() > 0) {
            damaged.Remove(node.Keys()[Pick(static_cast<int>(node.Size()) - 1)]);
        } else if (node.IsArray() && kind % 2 == 0) {
            // On 18 and 20 a list keeps its first half, rounded down: 5 items become 2. On 17 and
            // 19 it gets 40 more copies of its first item instead.
            damaged = engine::Value::Array({node.Items().begin(), node.Items().begin() + node.Size() / 2});
        } else if (node.IsArray() && node.Size() > 0) {
            for (int repeat = 0; repeat < 40; ++repeat) damaged.Append(node.At(0));
        } else if (node.IsText()) {
            damaged = node.AsText().substr(0, node.AsText().size() / 2);
        }
        return damaged;
    }

    std::mt19937 m_random;
};
