/*
 * Reads arbitrary bytes as a record of either of two root classes and, where that succeeds,
 * compares the values before and after a round trip.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"

namespace {

using namespace engine;

struct Control {
    std::optional<std::string> name;
    float alpha = 0;
};

nrbf::Record members_of(Control& control) {
    return {"QuorvexButton.BotonesEditables", {{"nombre", &control.name}, {"transparencia", &control.alpha}}};
}

}  // namespace

/// Whatever is accepted must survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int language = 0;
    bool bloom = false;
    std::optional<std::string> name;
    std::vector<Control> controls;
    for (const char* root_class : {"Datos", "QuorvexButton.ControladorDeDatos"}) {
        // The record holds the addresses of the variables above, so one description serves as the
        // target of a read and the source of a write.
        const auto root = [&]() -> nrbf::Record {
            return {root_class,
                    {{"idioma", &language},
                     {"bloom", &bloom},
                     {"nombre", &name},
                     {"botonesEditables", nrbf::list_of(controls, members_of)}}};
        };
        try {
            nrbf::read({reinterpret_cast<const char*>(data), size}, root());
        } catch (const StorageError&) {
            continue;
        }
        const auto before = std::tuple(language, bloom, name, controls.size());
        // Outside the try block: a refusal of what was just written escapes and ends the run as a
        // failure.
        nrbf::read(nrbf::write(root(), "Library"), root());
        if (before != std::tuple(language, bloom, name, controls.size())) std::abort();
    }
    return 0;
}
