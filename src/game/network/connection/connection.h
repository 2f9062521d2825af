#pragma once

#include "engine/net/room.h"
#include "game/core/common.h"

namespace game {

inline constexpr int most_players = 4;

namespace room_property {
inline constexpr const char* difficulty = "D";
inline constexpr const char* layout = "R";
inline constexpr const char* escaped = "S";
inline constexpr const char* start_door = "Clo";
inline constexpr const char* main_door = "Dor";
}  // namespace room_property

namespace player_property {
inline constexpr const char* held_object = "Weapon";
inline constexpr const char* held_throwable = "Throwable";  ///< an item id, or -1
inline constexpr const char* status = "Status";
}  // namespace player_property

inline constexpr int escaped_status = 1;

/// The code for a place in the menu's list of regions; "" leaves the choice open.
std::string region_code(int index);

/// The run's one connection to the room service. It shows nothing: the menu polls its flags.
class Multijugador : public Behaviour {
public:
    static inline thread_local Ref<Multijugador> instancia;

    bool errorInesperado = false;  ///< a match began and was not left by `Desconectar`
    bool conectado = false;
    bool falloAlConectar = false;  ///< the connection failed or was lost
    bool exitoAlConectar = false;  ///< in the lobby
    bool abortar = false;          ///< the coming disconnection was asked for
    bool exitoAlUnirse = false;
    bool falloAlUnirse = false;
    bool joinByName = false;           ///< the last request was `UnirsePartida`
    bool randomGame = false;           ///< the last request was `CrearUniserPartida`
    bool isJoiningOrCreating = false;  ///< further requests are ignored
    int ping = 0;                      ///< the round trip, in milliseconds
    List<RoomListing> rooms;

    void Conectar();
    void Desconectar();
    /// Leaves the room but stays connected.
    void ForceLeftRoom();

    /// Quick match.
    void CrearUniserPartida();
    /// Creates the room that the settings describe.
    void CrearSala();
    void UnirsePartida(const std::string& nameRoom);

    static bool Internet();
    /// Whether the lobby lists that room, with a free place.
    bool AvailableRoom(const std::string& name) const;

private:
    void created() override;
    void enabled() override;
    void update() override;

    void dial();
    void begin_request(std::function<void()> request);
    void fail_request(const NetFailure& failure);

    void on_lobby_joined();
    void on_room_list(const std::vector<RoomListing>& changes);
    void on_room_joined();
    void on_disconnected(const NetFailure& cause);
    Routine load_level();

    std::function<void()> request_;  ///< sends the pending request to the service
    int retries_ = 0;
    bool dialled_ = false;  ///< a disconnection will be reported
    bool redialling_ = false;
};

}  // namespace game
