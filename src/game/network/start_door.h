#pragma once

#include "game/network/claim.h"
#include "game/player/hidden_controls.h"

namespace engine {
struct Sender;
}

namespace game {

class puerta;

/// The lock of the door behind which an online match waits for more players. Opening it closes the room, so while
/// places are free it asks first, and asks one player at a time.
class CloseRoom : public Behaviour {
public:
    Ref<Object> Nota;  ///< the question; its buttons call `OpenDoor` and `Cancel`
    EventList evento;  ///< opens the way, on every client
    List<Ref<Object>> botones;
    Ref<puerta> Puerta;

    /// The nickname of the player who is being asked; "" when nobody is.
    std::string owner() const { return claim_.owner(); }

    void Interactuar();
    void OpenDoor();
    void Cancel();
    void CheckModeGame();

    /// A nickname claims the question, and "" gives it back.
    void BecomeOwner(const std::string& player, const Sender& sender);
    /// The news that a player opened the way. Whoever opens it closes the room first, and the server keeps that
    /// order, so while the room is open the news is false.
    void UnlockDoor(const Sender& sender);

private:
    void enabled() override;
    void first_frame() override;

    void take(const std::string& player);
    bool release(const std::string& player);
    void OwnerStatus(const std::string& player);
    void dismiss_question();
    void open_way();

    OwnerClaim claim_;
    HiddenControls hidden_;
    bool obsoleto_ = false;  ///< the way is open
    int originalLayer_ = 0;
};

}  // namespace game
