#include "playtest/resave.h"

#include "engine/scene/scenes.h"
#include "game/core/settings/save_load.h"
#include "support/client.h"

namespace playtest {

bool resave(const std::filesystem::path& data_directory) {
    using game::SaveLoad;
    support::Client client({.data_directory = data_directory});
    const bool saved = client.run([] {
        // No frame is run, so that the files show what was loaded and not what the menu makes of it.
        engine::scenes().load_now(engine::scenes().name_at(0));
        return SaveLoad::Guardar() && SaveLoad::GuardarDatosPersonajes() &&
               game::SistemaGuardado::Guardar(SaveLoad::instancia->datosBoton);
    });
    for (const auto* lines : {&client.log().others, &client.log().errors}) {
        for (const std::string& line : *lines) fmt::print(stderr, "{}\n", line);
    }
    return saved && client.log().errors.empty();
}

}  // namespace playtest
