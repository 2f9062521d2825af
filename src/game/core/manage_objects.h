#pragma once

#include "engine/net/room.h"
#include "game/core/common.h"
#include "game/equipment/inventory/item.h"

namespace game {

/// The item lookup and the message line. It also turns the room's notices into hub events.
class ManageObjects : public Behaviour {
public:
    Asset<DataBaseInventory> catalogue;  ///< "datosInventario" in scenes
    Ref<Object> papel;                   ///< holds the messages on show
    Asset<Template> texto;               ///< one message
    LanguageTexts mensajeLockDoor;
    LanguageTexts tryToUnlock;  ///< follows another player's name
    LanguageTexts tipSafeBox;

    /// This match's copy of the catalogue, with the local player's amounts. The inventory shares it.
    DataBaseInventory datosInventario;

    /// Null for an unknown id.
    Item* GetObjectFromDataBase(int id);

    /// Does nothing while the same message is on show.
    void ShowText(const std::string& message, float timeToDestroy);
    void ShowText(const LanguageTexts& message, float timeToDestroy) { ShowText(localized(message), timeToDestroy); }
    /// `ShowText` for scenes.
    void ShowMessage(const LanguageTexts& message, float timeToDestroy) { ShowText(message, timeToDestroy); }

    /// Takes a message off before its time, if it is on show.
    void withdraw_text(const LanguageTexts& message);

    static bool ownerExist(const std::string& owner);

private:
    void created() override;
    void enabled() override;

    Ref<Object> line_showing(const std::string& message) const;

    static void OnPlayerEnteredRoom(const NetPlayer& player);
    void OnPlayerLeftRoom(const NetPlayer& player);
    static void OnPlayerPropertiesUpdate(const NetPlayer& player, const PropertyTable& changes);
    static void recover_abandoned_items();
};

/// The current scene's.
extern thread_local Ref<ManageObjects> Mobj;

}  // namespace game
