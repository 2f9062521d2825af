#pragma once

#include "game/core/common.h"

namespace engine {
class HitReaction;
}

namespace game {

class boton;
class BotonTimeEvents;
class controlador;
class CustomizeButton;
class Inventory;
class LookBack;
class ManageClimbRelay;
class ManageDoorRelay;
class ManageDrawerRelay;
class ManageInstance;
class ManageListener;
class ManagePostProcessing;
class ManagePuzzleRelay;
class ManageTaquillaRelay;
class ManageTriggerRelay;
class Metodos;
class Multijugador;
class myJoystick;
class pause;
class PickupObject;
class PlayClicAtPoint;
class PlayerHealth;
class Posicionar;
class Room;
class SoundManager;

/// What differs in a level between playing alone and online.
struct ObjGameMode {
    List<Ref<Object>> DestroyObj;
    List<Ref<Object>> EnableObj;
    List<Ref<Object>> DisableObj;
    bool ModoMultijugador = false;

    void AplicarCambios() const;
};

/// Starts a match, alone or online, and is the registry through which its components find each other.
class managerMultiplayer : public Behaviour {
public:
    // Core services
    Ref<SoundManager> sm;
    Ref<PlayClicAtPoint> playOneShot;
    Ref<ManageListener> ml;
    Ref<ManagePostProcessing> mpp;
    Ref<Metodos> mt;
    Ref<ManageInstance> mi;
    Ref<BotonTimeEvents> bte;
    Ref<Object> pool;

    // The local player's camera and controls
    Ref<Object> camaraPivot;
    Ref<Object> MainCamara;
    Ref<myJoystick> joystick;
    Ref<boton> bot;
    Ref<Posicionar> posicionar;
    Ref<LookBack> lb;
    Ref<PlayerHealth> ph;
    Ref<Inventory> iv;

    // Screens
    Ref<Object> fade;
    Ref<pause> ps;
    Ref<CustomizeButton> cb;
    Ref<Text> counter;  ///< optional; shows the number of players

    // Relays
    Ref<PickupObject> pickObj;
    Ref<ManagePuzzleRelay> puzzleRelay;
    Ref<ManageDoorRelay> doorRelay;
    Ref<ManageDrawerRelay> drawerRelay;
    Ref<ManageTaquillaRelay> taquillaRelay;
    Ref<ManageTriggerRelay> triggerRelay;
    Ref<ManageClimbRelay> climbRelay;

    // The level
    Ref<Object> pointBegin;
    List<Ref<Room>> rooms;
    List<Ref<Object>> enemies;
    List<Ref<HitReaction>> hitReactionEnemy;
    List<ObjGameMode> objGameMode;

    // The match. The local player's components are created before the last four are set.
    bool multijugador = true;
    Ref<Multijugador> mj;          ///< none when alone
    Ref<Object> jugador;           ///< the local player
    List<Ref<NetView>> jugadores;  ///< every player's object; empty when alone
    std::string playerName;        ///< the local nickname
    int dificultad = default_difficulty;
    int randomIndex = 0;  ///< the layout, the same for all in a room
    int playerScape = 0;  ///< how many have escaped

    /// The local player's controller.
    controlador& controller() const;

    /// True when alone.
    bool IsMasterClient() const;
    bool IsMasterClientChange() const { return false; }
    int PlayerNumber() const { return multijugador ? jugadores.count() : 1; }
    /// Alone, any name gives the local player.
    Ref<Object> GetPlayerByName(const std::string& name) const;
    /// The first spawn cell that is free or that player's; 0 when there is none.
    int GetRoomAvailable(const std::string& playerName) const;

    bool RoomIsOpen() const;
    bool RoomIsFull() const;
    /// A text property of the room; "" when it has none.
    std::string GetOwnerPrincipalDoor(const std::string& key) const;
    void UpdateCustomProperties(const std::string& key, const std::string& modified);
    /// Hides the room from the lobby and closes it to newcomers.
    void CloseRoom();
    /// Replays what each player holds, for copies that were made after the news.
    void UpdateLocalProperties();

    void AddPlayer(const Ref<NetView>& player);
    void UpdateHitPoints();
    void ApplyHitReaction(Collider& col, Vec3 dir, Vec3 pos);

    void PlayerVisible(bool visible, const std::string& namePlayer);
    void ClonVisible(bool visible, const std::string& namePlayer);
    void EnableEnemies(bool b);
    /// `EnableEnemies` for the whole room; only the master's call counts.
    void SetStatus(bool b);
    void UpdatePlayerScape();
    void ShouldBeCrouch(bool b);

private:
    void created() override;
    void enabled() override;
    void first_frame() override;

    void spawn_player();
    void read_match_parameters();
    void PlayerLeft(const std::string& player);
    void PlayerEnter(const std::string& player);
    void UpdateQuality();
    void show_count(std::size_t count);

    List<Ref<HitReaction>> hitReactionList_;
};

/// The game manager of the current scene.
extern thread_local Ref<managerMultiplayer> mp;

/// On a player's template. Online it notes whose object this is.
class ControladorMultiplayer : public Behaviour {
public:
    Ref<NetView> pv;
    std::string name;
    Ref<Object> dropPos;

private:
    void created() override;
};

}  // namespace game
