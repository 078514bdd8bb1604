/*
 * Turns a parsed activity document into UDAct records, one for each element and in the same order.
 * ReadElement goes through an element's fields with small readers that supply a default or reject.
 * A malformed field throws and loses the whole document, whereas an unknown picture or a useless
 * reward is only logged and dropped. How many reward lists an element must have comes from the
 * active table, not from the document.
 */
#include "game/economy/live/ActivityDocument.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "game/data/Tables.h"

namespace game {
namespace {

using engine::Value;

[[noreturn]] void Reject(const std::string& what) {
    throw std::runtime_error("activity document: " + what);
}

/// A number may also come as a text that holds it; a missing one is 0.
template <class Number>
Number ReadNumber(const Value& object, const char* key, std::optional<Number> (*parse)(std::string_view)) {
    const Value& value = object[key];
    if (value.IsNull()) return 0;
    // Dump turns a plain number into text, so 3 and "3" go through the same parser.
    const std::optional<Number> number = parse(value.IsText() ? value.AsText() : value.Dump());
    if (!number) Reject(std::string(key) + " is not a number");
    return *number;
}

int ReadInt(const Value& object, const char* key) {
    return ReadNumber(object, key, engine::ParseInt);
}

std::string ReadText(const Value& object, const char* key) {
    return object[key].IsNull() ? "" : object[key].AsText();
}

engine::DateTime ReadDate(const Value& object, const char* key) {
    // A missing date reaches the parser as an empty text; unlike a missing number, it is given no
    // default of its own here.
    const auto date = engine::DateTime::Parse(ReadText(object, key));
    if (!date) Reject(std::string(key) + " is not a date");
    return *date;
}

/// The id that a currency's icon goes by; none for anything else.
std::optional<int> CurrencyId(GameDefine::EN_ObjectType type) {
    using enum GameDefine::EN_ObjectType;
    if (type == ObjectDiamond) return GameDefine::DIAMOND_ID;
    if (type == ObjectGold) return GameDefine::GOLD_ID;
    if (type == ObjectEnergy) return GameDefine::ENERGY_ID;
    return std::nullopt;
}

/// Whether the game has what the reward names and can grant it.
bool IsKnown(const GameDefine::ObjectInfo& reward) {
    using enum GameDefine::EN_ObjectType;
    // Weapons and items are looked up in their tables. Any other type counts only if it is one of
    // the three currencies, so an unknown type number from the document is refused here.
    if (reward.objectType == ObjectWeapen) return wpnConfig::Instance().Has(reward.objectId);
    if (reward.objectType == ObjectItem) return items::Instance().Has(reward.objectId);
    return CurrencyId(reward.objectType).has_value();
}

/// A picture that the game does not have is left out (docs/decisions.md).
std::string ReadPicture(const Value& object) {
    std::string picture = ReadText(object, "PictureID");
    // An empty name means no picture and passes without a warning.
    if (picture.empty() || engine::Resources::Exists(engine::Resources::kSprite, picture)) return picture;
    engine::LogWarning("activity document: there is no picture " + picture);
    return {};
}

std::vector<GameDefine::ObjectInfo> ReadRewards(const Value& object, const std::string& key) {
    if (!object[key].IsArray()) Reject(key + " is not a list");
    std::vector<GameDefine::ObjectInfo> rewards;
    for (const Value& entry : object[key].Items()) {
        GameDefine::ObjectInfo reward{static_cast<GameDefine::EN_ObjectType>(ReadInt(entry, "type")),
                                      ReadInt(entry, "ID"), ReadInt(entry, "nub")};
        // The ID that the document gives for a currency is overwritten, so a diamond entry with
        // any other ID still carries DIAMOND_ID.
        if (const auto currency = CurrencyId(reward.objectType)) reward.objectId = *currency;
        // A reward gives; one that would take away, or names nothing that the game has, is no reward
        // (docs/decisions.md).
        if (reward.objectNum > 0 && IsKnown(reward)) {
            rewards.push_back(reward);
        } else {
            engine::LogWarning(fmt::format("activity document: {} has a reward that is left out", key));
        }
    }
    return rewards;
}

UDAct ReadElement(const Value& element, int position) {
    if (!element.IsObject()) Reject("an element is not an object");
    UDAct act;
    act.m_id = ReadInt(element, "active_ID");
    act.m_status = ReadInt(element, "Status");
    act.m_classify = ReadInt(element, "Classify");
    act.m_priority = ReadInt(element, "Priority");
    act.m_mode = ReadInt(element, "Mode");
    act.m_mark = ReadInt(element, "Mark");
    act.m_name = ReadText(element, "Name");
    act.m_title = ReadText(element, "Title");
    // An ampersand stands for a line break: "Win&Share" becomes two lines.
    act.m_description = engine::Replace(ReadText(element, "Description"), "&", "\n");
    act.m_tips = ReadText(element, "Tips");
    act.m_pic = ReadPicture(element);
    act.m_dropRatio = ReadNumber(element, "DropRate", engine::ParseFloat);
    act.m_expRatio = ReadNumber(element, "ExpRate", engine::ParseFloat);
    act.m_beginTime = ReadDate(element, "StartTime");
    act.m_endTime = ReadDate(element, "Deadline");
    // The table row goes by the element's place, not by active_ID, so reordering the elements
    // changes how many lists each must have. A count of 2 asks for Reward1 and Reward2; a missing
    // one rejects the document, but an empty list passes.
    act.m_rewardNum = active::Instance().getInt(position, "reward_nub");
    for (int entry = 1; entry <= act.m_rewardNum; ++entry)
        act.m_rewards[entry] = ReadRewards(element, "Reward" + std::to_string(entry));
    return act;
}

}  // namespace

std::vector<UDAct> ReadActivityDocument(const Value& document) {
    if (!document.IsArray()) Reject("not a list");
    std::vector<UDAct> acts;
    // Each element either adds a record or throws, so the size before the push is its zero-based
    // position: 0 for the first, 1 for the second.
    for (const Value& element : document.Items()) acts.push_back(ReadElement(element, static_cast<int>(acts.size())));
    return acts;
}

}  // namespace game
