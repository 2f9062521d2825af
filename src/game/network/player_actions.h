#pragma once

#include <optional>

#include "engine/net/room.h"
#include "game/network/clone_action_code.h"
#include "game/network/held_object.h"

namespace engine {
class NetView;
struct Material;
struct Sender;
}  // namespace engine

namespace game {

class controlador;

/// What a copy needs to repeat a throw.
struct ThrowReplicaParams {
    int item = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 force{0};
    Vec3 torque{0};
    Vec3 forward{0};  ///< of the thrower's camera
};

/// On every player. The local player's tells the others of each discrete action, and a copy's plays them back.
class AnimPun : public Behaviour {
public:
    static inline thread_local Ref<AnimPun> animPun;  ///< the local player's

    List<HandsObject> Objetos;
    List<HandsObject> throwables;  ///< their `idObjeto` is an item id
    Asset<Material> deadMat;       ///< while the body dissolves
    Asset<Material> normalMat;

    int actualWeapon = -100;  ///< the `HeldObjectId` that a copy shows; at first, none that can arrive

    // Senders. They do nothing in single player, or on a copy.
    void SetReload();
    void SetShoot();
    void LanzarObjecto(const ThrowReplicaParams& parametros);
    void Chat(const std::string& msm);
    /// The action's number as decimal text.
    void AnimationSetInt(const std::string& parametros);
    void send_action(Action action);
    void SetCrouch(bool b);
    void SetOnGround(bool b);
    /// `angle` is (yaw, strength of the root motion).
    void SetPosCloneEdge(Vec3 pos, Vec2 angle);
    void EjecutarMuerte(Vec3 pos);
    void EjectuarResureccion();
    void Deslizarse();
    void StopAjustarSeguir();
    /// Only the master's counts.
    void EnableEnemies(bool b);
    void SetGunOrCam(int index);
    /// Which throwable is in hand, or `HeldObjectId::nothing`: `SetGunOrCam` tells neither which, nor when it goes.
    void send_throwable(int item);

    // Receivers. Each counts only from the player whose object this is; "StatusEnemy" only from the master.
    void Recargar(const Sender& sender);
    void Disparar(const Sender& sender);
    void ClonarObjetoLanzable(int item, Vec3 position, Quat rotation, Vec3 force, Vec3 torque, Vec3 forward,
                              const Sender& sender);
    void ChatMsm(const std::string& line, const Sender& sender);
    void AnimInt(int estado, const Sender& sender);
    void GetCrouch(bool b, const Sender& sender);
    void GetOnGround(bool onGround, const Sender& sender);
    void SetPosCloneEdgePun(Vec3 pos, Vec2 v, const Sender& sender);
    void Mte(Vec3 pos, const Sender& sender);
    void Resucitar(const Sender& sender);
    void Slide(const Sender& sender);
    void StopAjustarPosRot(const Sender& sender);
    void StatusEnemy(bool b, const Sender& sender);
    void RecargarCamara(const std::string& nameAnim, const Sender& sender);

    /// Walks this object, in practice a copy, to the spot of an action. Sends nothing.
    void AjustarSeguir(Vec3 targetPos, Vec3 angle, float fuerzaAnim, const CloneActionCode& code);
    /// The same from a text; a malformed one is dropped.
    void AjustarSeguir(Vec3 targetPos, Vec3 angle, float fuerzaAnim, std::string_view texto);
    void DetenerCorutinas();
    /// Null when the character has no such model.
    const HandsObject* GetObject(int id) const;
    void PlayerPropertiesChange(const NetPlayer& player, const PropertyTable& properties);

    // Events of the clips. All but `ButtonSound` act only on a copy.
    void SetIntByAnimation(int estado);
    void ChainSound(int failed);
    void ServerSound();
    void KeyCardSound();
    void ButtonSound();
    void FixWeaponActive(int id);
    void ActivarArmas(int id);
    void DesactivarArmas(int id);

private:
    void created() override;
    void enabled() override;
    void first_frame() override;

    void repeat_pose();
    bool sends() const;
    bool is_copy() const;
    template <class... Args>
    void tell_others(std::string_view call, const Args&... args);
    void play_at_head(const Asset<AudioClip>& clip, float volume, float min_distance, float max_distance) const;

    // player_actions_body.cpp
    Routine SetPosRot(Vec3 target, float yaw, CloneActionCode code);
    void follow_stream();
    void go_to_respawn_point();
    void set_solidity(float solidity);
    Routine AplicarMaterial(float goal, float delay, float duration);

    // player_actions_hands.cpp
    void SetWeapon(int index);
    void show_held(int id, bool shown) const;
    void show_throwable(int item) const;
    void Cambiar(std::vector<int> raised, std::vector<int> lowered);
    Routine fade_layers(std::vector<int> layers, float goal);
    Routine replay_shot();
    Routine replay_throw(ThrowReplicaParams thrown);

    Ref<NetView> pv_;
    Ref<controlador> control_;
    Ref<Animator> anim_;
    float fallStart_ = 0;
    int held_throwable_ = HeldObjectId::nothing;
    int throws_under_way_ = 0;
    std::optional<Vec3> respawn_point_;  ///< from a death until its revival
};

}  // namespace game
