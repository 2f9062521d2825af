#pragma once

#include <optional>

#include "game/core/common.h"

namespace game {

/// The generator's timing bar: a marker sweeps across it, to be stopped in the middle.
/// The object's first child is the bar, with the animator; the marker is the bar's first child.
///
/// A tap comes in between two frames, while the marker goes from where it was shown to where the next frame puts it,
/// which at a low frame rate is further than the zone is wide. So a tap is judged once that frame has moved the
/// marker: it hits if the marker passed through the zone on the way, and stops where the way came closest to the
/// middle.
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
    void late_update() override;
    /// On the way from `from` to where the marker is now.
    void judge(float from);
    Routine Sumar();
    Routine Restar();
    void add_alpha(float amount);
    bool takes_taps() const;

    Ref<UiImage> bar_;
    Ref<UiImage> marker_;
    Ref<Animator> anim_;
    Color referencia_;                 ///< the marker's own colour
    std::optional<float> tapped_at_;   ///< where the marker was shown when the tap came, until it is judged
    std::optional<float> stopped_at_;  ///< where the verdict stopped the marker, until the next pull
};

}  // namespace game
