#pragma once

#include "game/core/common.h"

namespace game {

class ManageMision;
class ManageTask;
struct MissionPlace;

/// One kind of clue.
struct TypeReward {
    std::string name;
    Ref<Object> pivotButton;  ///< the whole row
    Ref<Object> unlockedButton;
    Ref<Object> FailButton;  ///< shown when the clue cannot be given now
    int index = 0;

    void Unlocked() const { CheckStatus(); }
    void CheckStatus() const;
    void refuse() const;
};

/// The clues to one mission or item.
struct ObjectReward {
    std::string nameId;
    List<std::string> idMision;  ///< mission ids; for items that can be handed over, item ids
    List<TypeReward> tiposDeRecompensas;
    Ref<Object> MsmMisionCompletada;
    bool MisionCompleta = false;

    /// Null when there is no such row.
    const TypeReward* GetTypeRewardByIndex(int index) const;
    void UpdateStatus() const;
    void MisionCompletada() { MisionCompleta = true; }
    void AllUnlocked() const;
};

/// The clue menu: it aims the pointer at a mission or an item, or hands the item over.
class ManageClue : public Behaviour {
public:
    List<ObjectReward> objetcReward;  ///< for missions
    List<ObjectReward> itemReward;
    Ref<ManageMision> manageMision;
    Ref<ManageTask> manageTask;
    EventList ShowPanel;
    EventList HidePanel;
    int indexLocationType = 0;
    int indexAddInventarioType = 0;
    int amountToAddObj = 1;

    void ClueMenu(bool open);

    void SeleccionarMision(const std::string& id);
    void SeleccionarItem(const std::string& id);
    /// For a pack of item ids. It is complete when the player holds nearly all they can of each.
    void SeleccionarObjToInventory(const std::string& id);

    void LocationTypeRewardIndex(int index) { indexLocationType = index; }
    void AddInventarioRewardIndex(int index) { indexAddInventarioType = index; }
    void AmountObj(int amount) { amountToAddObj = amount; }

    void LocationButtonMision(const std::string& idMision);
    void LocationButtonObj();
    /// Hands over copies that are free and unused, first those that lie in the world.
    void Add(int id);

    /// The pack of that name, or null.
    static ObjectReward* isExist(const std::string& id, List<ObjectReward>& packs);

private:
    void enabled() override;
    void select(const std::string& id, List<ObjectReward>& packs,
                const std::function<bool(const std::string&)>& is_done);
    const TypeReward* selected_row(int index) const;
    void answer_location(const MissionPlace& found) const;

    ObjectReward* actualReward_ = nullptr;
    /// Alone, a copy that is held or spent has no owner, and looks like a spare one.
    List<Ref<Object>> once_taken_;
};

}  // namespace game
