#pragma once

#include <set>

#include "game/world/machines/walk_up_device.h"

namespace game {

class mision;

/// A leaking valve, to be closed; the master can open it again. Its first child has the animator.
class valve : public WalkUpDevice {
public:
    Ref<Object> Gas;       ///< the leak; showing it again is left to `valveOpen`
    EventList valveClose;  ///< as soon as somebody takes hold
    EventList valveOpen;
    ClipSet sonidos;
    Asset<AudioClip> finalSound;
    Ref<mision> Mision;  ///< online, is told who closes it

    valve();
    bool is_spent() const override { return disable_; }

    /// Does nothing but on the master, and nothing to a valve that is open and free.
    void ResetValve();
    void CerrarValvula(const Sender& sender);
    // For its clips.
    void PlaySound() const { play(sonidos); }
    void PlayFinalSound() const { play({finalSound}); }

private:
    std::optional<Step> decode(const DeviceMessage& message) const override;
    void apply(const Step& step) override;
    void taken() override;
    void abandoned() override;
    void close();
    void reopen();

    Action action() const override { return Action::TurnValve; }
    Routine Ejecutar() override;
    Animator& animator() const;
    void play(const ClipSet& clips) const;

    bool disable_ = false;           ///< closed
    std::set<std::string> closing_;  ///< who took hold and has yet to finish; a reopening does not stop them
};

}  // namespace game
