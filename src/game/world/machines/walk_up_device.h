#pragma once

#include "game/player/takeover.h"
#include "game/world/machines/device.h"

namespace game {

/// A device that takes its holder over, walks them to a stand point and has them work it by hand.
class WalkUpDevice : public Device {
public:
    List<Ref<Object>> botones;  ///< the controls to hide meanwhile
    Ref<Object> point;          ///< where the holder stands, or else:
    List<Ref<Object>> points;   ///< a man's place and a woman's
    float fuerzaAnim = 1;       ///< the strength of the action's root motion
    EventList StartInteraction;

    // The remote call that walks the holder's copy here, without and with the action's number.
    void walk_copy(const Sender& sender) { walk_copy_for(static_cast<int>(action()), sender); }
    void walk_copy_for(int playerAnim, const Sender& sender);

protected:
    /// How a type of device is walked up to.
    struct Walk {
        const char* copy_call = nullptr;  ///< without one the other players see nothing
        bool names_action = false;
        Approach approach;
    };
    /// A sound's volume, and the distances between which it fades.
    struct Loudness {
        float volume;
        float near;
        float far;
    };

    WalkUpDevice(const Protocol& protocol, const Walk& walk) : Device(protocol), walk_(walk) {}

    /// What the body is about to do.
    virtual Action action() const = 0;
    /// The work, from the moment the body is ready to the player's release.
    virtual Routine Ejecutar() = 0;

    bool may_ask() const override { return Device::may_ask() && Takeover::may_begin(); }
    void hold_player(bool held) override { Takeover::hold(held); }
    void operate() override { start(walk_up()); }

    /// Runs the `Eventos` on the device's own object, if there is one.
    void run_script() const;
    /// Shows the controls again, sends the finish and gives the player back.
    void complete(int count = 0);
    static void stop_copies();
    /// One of the local player's `HeldObjectId`s.
    static void show_in_hand(int held_object, bool shown);
    /// None if nobody holds it; alone, always the local player.
    Ref<Object> holder() const;
    /// Nothing plays without a player.
    static void play_at_head(const Ref<Object>& player, const ClipSet& clips, Loudness loudness);

    Takeover takeover_;

private:
    Routine walk_up();
    void SetPosCloneMultiplayer() const;
    Object& stand_point(const Object& player) const;

    Walk walk_;
};

}  // namespace game
