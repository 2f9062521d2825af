#pragma once

#include "game/core/common.h"

namespace engine {
class NetView;
struct Sender;
}  // namespace engine

namespace game {

class Sit;

/// A cell in which one player starts.
class Room : public Behaviour {
public:
    std::string owner;  ///< a nickname; empty while the cell is free
    Ref<Object> pointToInstance;
    Ref<Sit> sit;

    void OwnerStatus(const std::string& player);

private:
    void enabled() override;
};

/// On every player: asks the master for a cell, hands one out on the master, and puts the player there.
class RoomControl : public Behaviour {
public:
    Ref<NetView> pv;
    bool wasRecivedPos = false;
    int indexPoint = 0;

    void GetPos(const Sender& sender);
    void SetPos(int index, const Sender& sender);
    void SwitchMaster();

private:
    void enabled() override;
    void first_frame() override;

    void ask_master();
    Room& occupy(int index);
};

}  // namespace game
