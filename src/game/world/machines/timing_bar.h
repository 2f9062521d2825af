#pragma once

#include "game/core/common.h"

namespace game {

/// The generator's timing bar: a marker sweeps across it, to be stopped in the middle.
/// The object's first child is the bar, with the animator; the marker is the bar's first child.
class botonGenerador : public Behaviour {
public:
    static constexpr float hit_zone = 33;  ///< to either side of the middle

    List<EventList> eventos;  ///< a pull starts; the bar fades out

    // The verdict on the present pull.
    bool acerto = false;
    bool fallo = false;
    float velocidad = 1;  ///< of the next sweep

    /// The first pull of an attempt.
    void begin();
    /// The next pull.
    void Barra();
    void click();
    void Desaparecer();

private:
    void first_frame() override;
    void update() override;
    Routine Sumar();
    Routine Restar();
    void add_alpha(float amount);
    bool takes_taps() const;

    Ref<UiImage> bar_;
    Ref<UiImage> marker_;
    Ref<Animator> anim_;
    Color referencia_;  ///< the marker's own colour
};

}  // namespace game
