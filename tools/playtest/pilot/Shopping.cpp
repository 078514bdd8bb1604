/*
 * Spends the profile's gold and diamonds: prices and ownership are read from the game's data,
 * while purchases are made by taps. ImproveGear first tries for the next rifle, then upgrades
 * rifle parts and equipment, and last decides which rifle to carry. A Workbench pairs a function
 * that lists upgrades with one that opens their screen, so Work can run the same loop on both
 * kinds. BestRifle is asked anew at each stage, so a rifle just bought is the one whose parts are
 * upgraded. BuySupplies is separate and expects the item board to be showing.
 */
#include "playtest/pilot/Shopping.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/equipment/EquipUIData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

/// The assault rifles that a player without the VIP pass can own, from the worst to the best.
constexpr int kRifles[] = {1101, 1103, 1104, 1105, 1106};
constexpr int kDiamondsKept = 20;  ///< For medkits.
constexpr int kMedkitsWanted = 2;
constexpr int kMedkitOffer = 3;
constexpr float kPageSeconds = 0.6f;

PlayerDataManager& Profile() {
    return PlayerDataManager::GetInstance();
}

WeaponDataManager& Guns() {
    return WeaponDataManager::instance();
}

// Negative below the reserve: 15 diamonds give -5, which no price of 0 or more fits.
int SpareDiamonds() {
    return Profile().Diamonds() - kDiamondsKept;
}

// ---- Guns

int BestRifle() {
    // Searches from the best down, so the first owned rifle wins. At least one of the list must be
    // owned, since the result is dereferenced.
    return *std::ranges::find_if(kRifles | std::views::reverse, [](int gun) { return !Guns().IsNoHaveGunById(gun); });
}

std::optional<int> WantedRifle() {
    // Needs kRifles in ascending order. Owning 1101 and 1104 gives 1105, so the skipped 1103 is
    // not wanted any more; owning 1106 gives none.
    const int* next = std::ranges::upper_bound(kRifles, BestRifle());
    return next == std::end(kRifles) ? std::nullopt : std::optional(*next);
}

bool CanAfford(int gun) {
    const KindsInfo pack =
        BuyManager::GetInstance().GetKindsById(EN_KindType{wpnConfig::Instance().getIntById(gun, "wpn_shop_ID")});
    // A pack priced in another unit counts as out of reach, whatever its price.
    return pack.goodUnit == GameDefine::EN_UnitType::UnitDiamond && pack.goodPrice <= SpareDiamonds();
}

void BuyGun(Pilot& pilot, int gun) {
    const std::string name = wpnConfig::Instance().getById(gun, "wpn_name");
    pilot.Open(MenuScreen::Shop);
    pilot.Tap("Icon3");
    // Only ownership ends the wait. A round that taps buy still returns false, so a later round
    // confirms that the gun has arrived.
    pilot.Await("the purchase of the " + name, [&] {
        if (!Guns().IsNoHaveGunById(gun)) return true;
        for (const Node* label : FindAll("goodName")) {
            const Node* buy = label->Parent()->Require("buy");
            if (label->Require<Text>()->GetText() != name || !pilot.IsUsable(*buy)) continue;
            pilot.Tap(*buy);
            return false;
        }
        // Reached only when no label on show has both the gun's name and a usable buy button.
        pilot.Tap("shopRightButton");
        pilot.Pause(kPageSeconds);
        return false;
    });
}

void ShowRifle(Pilot& pilot, int gun) {
    pilot.Open(MenuScreen::Weapons);
    pilot.Await("the gun to be shown", [&] {
        // Relies on the guns being laid out by ascending id: with 1103 shown and 1105 wanted, it
        // taps right. The id is read again after the tap, so an arrival ends the wait at once.
        if (Guns().getWeaponId() != gun) pilot.Tap(Guns().getWeaponId() < gun ? "ButtonWpRight" : "ButtonWpLeft");
        return Guns().getWeaponId() == gun;
    });
}

float FirePowerOf(int gun) {
    return wpnConfig::Instance().getFloatById(gun, "fire_power") + static_cast<float>(Guns().GetWeaponCurAttack(gun));
}

/// A new gun waits until its parts have brought it level with the carried one.
void CarryBestRifle(Pilot& pilot) {
    // Integer division drops the last three digits and leaves the gun's id: 1104002 becomes 1104.
    const int carried = Profile().GetFirstWeaponIDs() / 1000;
    if (BestRifle() == carried || FirePowerOf(BestRifle()) < FirePowerOf(carried)) return;
    ShowRifle(pilot, BestRifle());
    pilot.Tap("dressButton");
}

// ---- Upgrades

/// The next level of a gun's part or of a piece of equipment.
struct Upgrade {
    std::string tile;  ///< The control that selects it.
    int gold = 0;
    int diamonds = 0;  ///< -1: not for diamonds.
    bool hasMaterials = false;
};

/// Things that are upgraded on one screen.
struct Workbench {
    std::function<std::vector<Upgrade>()> upgrades;
    std::function<void()> open;
};

Workbench RifleParts(Pilot& pilot) {
    // Captured by value in both functions, so listing and opening stay with the same rifle for the
    // whole of Work.
    const int gun = BestRifle();
    const auto upgrades = [gun] {
        std::vector<Upgrade> next;
        for (int part = 1; part <= WeaponDataManager::WEAPONPARTALLNUM; ++part) {
            // A part with a count of 0 is left out, so Work cannot choose it.
            if (Guns().GetPartCanUpCount(gun, part) == 0) continue;
            const auto row = Guns().SetPartData(Guns().GetPartConfigID(gun, part));
            next.push_back(
                {fmt::format("part/grid/{}", part), row.m_needGold, row.m_needDiamond, Guns().IsPartUp(gun, part)});
        }
        return next;
    };
    const auto open = [&pilot, gun] {
        ShowRifle(pilot, gun);
        pilot.Tap("upgrade/upgradeButton");
    };
    return {upgrades, open};
}

Workbench Equipment(Pilot& pilot) {
    const auto upgrades = [] {
        std::vector<Upgrade> next;
        for (int slot = 0; slot < EquipUIData::kSlots; ++slot) {
            const EquipUIData piece(slot);
            if (piece.m_isMax) continue;
            next.push_back({fmt::format("equip_{}", slot), piece.m_nowData.m_need_gold, piece.m_nowData.m_need_diamond,
                            piece.HasMaterials()});
        }
        return next;
    };
    return {upgrades, [&pilot] { pilot.Open(MenuScreen::Equipment); }};
}

/// Buys the cheapest upgrade for as long as there is one within the budgets. Diamonds go to those that gold cannot buy.
void Work(Pilot& pilot, const Workbench& bench, int gold, int diamonds) {
    // The screen is opened only before the first purchase, so a bench with nothing affordable
    // costs no taps.
    for (bool isOpen = false;; isOpen = true) {
        // Listed anew each round, because a purchase changes the next level's price and the
        // materials at hand.
        std::vector<Upgrade> upgrades = bench.upgrades();
        std::ranges::stable_sort(upgrades, {}, &Upgrade::gold);
        const auto forGold = [&](const Upgrade& each) { return each.hasMaterials && each.gold <= gold; };
        const auto forDiamonds = [&](const Upgrade& each) { return each.diamonds >= 0 && each.diamonds <= diamonds; };
        // In gold order the first match is the cheapest: with 500 left and materials for upgrades
        // at 300, 450 and 800, the one at 300 is taken. The diamond search runs only if this finds
        // nothing; it follows the same gold order and does not ask for materials.
        auto chosen = std::ranges::find_if(upgrades, forGold);
        if (chosen == upgrades.end()) chosen = std::ranges::find_if(upgrades, forDiamonds);
        if (chosen == upgrades.end()) return;

        if (!isOpen) bench.open();
        pilot.Tap(chosen->tile);
        // Decided before the budget is reduced, since forGold reads the live value of gold.
        const bool paysGold = forGold(*chosen);
        const auto balance = [&] { return paysGold ? Profile().GoldMoney() : Profile().Diamonds(); };
        const int price = paysGold ? chosen->gold : chosen->diamonds, before = balance();
        pilot.Tap(paysGold ? "buttonGrid/upgradeButton" : "buttonGrid/diamondUpgrade");
        // Compares the profile's real balance with the listed price. A tap that bought nothing
        // also throws if the price is above 0, so the loop cannot repeat it endlessly.
        if (before - balance() != price) {
            throw Failure(fmt::format("upgrading {} took {}, not {}", chosen->tile, before - balance(), price));
        }
        (paysGold ? gold : diamonds) -= price;
    }
}

}  // namespace

void ImproveGear(Pilot& pilot, bool isStruggling) {
    if (const std::optional<int> gun = WantedRifle(); gun && CanAfford(*gun)) BuyGun(pilot, *gun);

    // Read after the gun purchase, and split before either bench starts: 1001 gold gives each 500,
    // and what the first leaves unspent does not pass to the second.
    const int gold = Profile().GoldMoney();
    // A struggling player with 70 diamonds has 50 to spare, 25 for each bench. While saving for a
    // rifle the budget is 0.
    const int diamonds = isStruggling || !WantedRifle() ? SpareDiamonds() : 0;
    Work(pilot, RifleParts(pilot), gold / 2, diamonds / 2);
    Work(pilot, Equipment(pilot), gold / 2, diamonds / 2);
    // Must follow the part upgrades, which may have just brought the new rifle level with the
    // carried one.
    CarryBestRifle(pilot);
}

void BuySupplies(Pilot& pilot) {
    const CSVReader& offers = item_shop::Instance();
    const int held = ItemManager::instance().getItemNumById(offers.getIntById(kMedkitOffer, "item_ID"));
    const std::string buy = fmt::format("itemChooseBoard_{}/buy", kMedkitOffer);
    // Checks the full balance, not SpareDiamonds, because the reserve is kept for this purchase.
    const bool canPay = Profile().Diamonds() >= offers.getIntById(kMedkitOffer, "out_price");
    // Buys at most one medkit a call. Usable is asked first, so a missing or blocked button skips
    // the purchase instead of making Tap wait for it.
    if (held < kMedkitsWanted && canPay && pilot.Usable(buy)) pilot.Tap(buy);
}

}  // namespace playtest
