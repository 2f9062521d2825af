#pragma once

#include "game/network/claim.h"
#include "game/player/takeover.h"

namespace game {

/// Only `ganzua`, which needs a lockpick, behaves differently.
enum class PuzzleType { ganzua, cajaFuerte, codigo, llave, alwaysLock };

/// A place where one player at a time plays a minigame. The station shows the minigame and sends it "Activar" with
/// itself; the minigame ends by calling `Win` or `Fail`, once.
class managePuzzle : public Behaviour {
public:
    PuzzleType puzzleType = PuzzleType::ganzua;
    Ref<Object> puzzleToActive;  ///< the minigame
    EventList win;               ///< on every client
    EventList fail;              ///< on the holder's only
    bool isUnlocked = false;
    Ref<Object> point;
    List<Ref<Object>> botones;
    LanguageTexts mensaje;  ///< when it cannot be used
    int idGanzua = 0;
    bool UseCustomProperties = false;  ///< keeps its state in the room, for latecomers; only one station may
    Ref<Object> icon;

    /// The holder's nickname; "" when free.
    std::string owner() const { return claim_.owner(); }

    void Interactuar();
    /// A `DeviceMessage`: "10" takes the station, "01" solves it and "00" gives it up.
    void SendDataAcrossNetwork(const std::string& parametros);
    /// The same news, as every client applies it.
    void Puzzle(const std::string& player, bool pickup, bool unlock);
    void Win();
    void Fail();

private:
    void enabled() override;
    void first_frame() override;

    bool has_tool() const;
    void refuse() const;
    void take(const std::string& player);
    void set_free();
    void solve();
    void OwnerStatus(const std::string& player);
    void publish(const std::string& state) const;
    void show_icon(bool shown) const;
    void discard_minigame() const;

    Routine InPuzzle();
    Routine OutPuzzle();

    OwnerClaim claim_;
    Takeover takeover_;
    bool pickup_ = false;  ///< a claim is on its way, or somebody holds the station
    int originalLayer_ = 0;
};

/// Tells the local player who is at the lock that they tried. False if the scene has no such text.
bool show_lock_holder(const std::string& holder);

}  // namespace game
