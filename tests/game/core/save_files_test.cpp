
/*
 * Starts the game on a temporary data directory and checks what its settings, character choice,
 * button layout and preferences become. Start sets the system language and then loads the lasting
 * scene, which reads the files; Guardar and its kin write them, and a later Start reads them back.
 * The decoding tests skip the game and hand bytes straight to decode. Where a test starts the game
 * more than once, each start gets a thread of its own.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/window/device.h"
#include "game/core/settings/preference_mirror.h"
#include "game/core/settings/save_load.h"
#include "support/stage.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

const fs::path fixtures = "tests/fixtures/saves";

/// A start of the game on a data directory.
struct Start : support::Stage {
    explicit Start(const fs::path& data, const std::string& language = "en")
        : Stage(WorldSettings{.data_directory = data}) {
        // Has to come before the load, which picks the language from it when no valid one is
        // saved.
        device().language = language;
        load("[include: lasting]");
    }
};

/// What was loaded, in the form of the fixtures' values.txt.
std::string loaded_values() {
    // No variable is read for this entry; it is fixed at 0 to match values.txt.
    std::string text = "settings.CamType = 0\n";
    const auto line = [&](std::string_view name, const auto& value) { text += fmt::format("{} = {}\n", name, value); };
#define NUMBER(name) line("settings." #name, SaveLoad::name)
#define TEXT(name) line("settings." #name, SaveLoad::name.value_or("(none)"))
#define FLAG(name) line("settings." #name, SaveLoad::name ? "True" : "False")
    // Each macro is an expression, so the comma operator strings the calls together in this order,
    // which is the order of values.txt.
    NUMBER(idioma), NUMBER(region), NUMBER(dificultad), NUMBER(mapa), NUMBER(calidad), NUMBER(sala), NUMBER(fps);
    NUMBER(nroJugadores), NUMBER(sensibilidad), NUMBER(sensibilidadApuntado);
    TEXT(servidor), TEXT(nombre), TEXT(nombreSala);
    FLAG(bloom), FLAG(lut), FLAG(chromatic), FLAG(ragdoll), FLAG(blood), FLAG(fog);
    line("character.LastCharacterSelectID", SaveLoad::lastSelectCharacter);
    line("character.LastCamSelectetID", SaveLoad::lastSelectCam);
    const auto& layout = SaveLoad::instancia->datosBoton.botonesEditables;
    line("layout.count", layout.size());
    for (int i = 0; i < layout.count(); ++i) {
#define CONTROL(name) line(fmt::format("layout.{}." #name, i), layout[i].name)
        line(fmt::format("layout.{}.nombre", i), *layout[i].nombre);
        CONTROL(botonPosX), CONTROL(botonPosY), CONTROL(botonSizeX), CONTROL(botonSizeY), CONTROL(transparencia);
    }
    return text;
}

TEST(SaveFiles, AnotherWritersFilesLoadAndSurviveOurSave) {
    for (const char* fixture : {"typical", "unnamed", "further-members"}) {
        const support::TemporaryDirectory data;
        fs::copy(fixtures / fixture, data.path());
        // The first pass reads the copied files and saves all three anew; the second reads what
        // was saved. Both have to give the same text.
        for (const char* pass : {"theirs", "ours"}) {
            support::on_new_thread([&] {
                const Start start(data.path());
                EXPECT_EQ(loaded_values(), *read_stored_file(data.path() / "values.txt")) << fixture << ", " << pass;
                EXPECT_TRUE(SaveLoad::Guardar() && SaveLoad::GuardarDatosPersonajes() &&
                            SistemaGuardado::Guardar(SaveLoad::instancia->datosBoton));
            });
        }
    }
}

template <class Record>
void expect_every_truncation_refused(const char* file) {
    const std::string whole = *read_stored_file(fixtures / "further-members" / file);
    // From the empty file to one byte short of the whole; the whole itself is left out, as it is
    // valid.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(decode<Record>(whole.substr(0, size)), StorageError) << file << " cut to " << size;
    }
}

TEST(SaveFiles, EveryTruncationAndAnotherClassAreRefused) {
    expect_every_truncation_refused<Datos>("GameData.dat");
    expect_every_truncation_refused<DatosPersonajes>("Personajes.dat");
    expect_every_truncation_refused<ControladorDeDatos>("QuorvexDatosBoton.bws");
    EXPECT_THROW(decode<Datos>(encode(DatosPersonajes{})), StorageError);
}

TEST(SaveFiles, OtherArrangementsOfTheFormatAreRead) {
    using namespace std::string_literals;
    // Copies the bytes of the int as they lie in memory, so the test needs a little-endian
    // machine, as the format is little-endian.
    const auto number = [](int value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto text = [](const std::string& value) { return static_cast<char>(value.size()) + value; };
    const auto file = [&](const std::string& records) {
        // The s suffix keeps the zero byte; as a plain literal it would end the string at once and
        // add nothing.
        return "\0"s + number(1) + number(-1) + number(1) + number(0) + "\x0c" + number(2) + text("Library") + records +
               "\x0b";
    };
    const auto untyped_class = [&](const std::string& first, const std::string& second) {
        return "\x03" + number(1) + text("Datos") + number(2) + text(first) + text(second) + number(2);
    };
    // mapa 9 is handed in as the starting value and stays, as none of these records name it.
    const auto read = [&](const std::string& records) { return decode(file(records), Datos{.mapa = 9}); };

    const Datos bare = read(untyped_class("fps", "sala") + number(4) + number(5));
    EXPECT_EQ(std::tuple(bare.fps, bare.sala, bare.mapa), std::tuple(4, 5, 9));
    EXPECT_EQ(read(untyped_class("fps", "other") + "\x08\x08" + number(4) + "\x0a").fps, 4);
    // nombre holds just the id 3, and the text with that id comes after it, as the second member.
    EXPECT_EQ(read(untyped_class("nombre", "servidor") + "\x09" + number(3) + "\x06" + number(3) + text("eu")).nombre,
              "eu");
    EXPECT_FALSE(read(untyped_class("nombre", "servidor") + "\x0d\x02").servidor);

    // A few bytes claim two billion elements, so a reader that made room for the claim could
    // exhaust the memory.
    const std::string two_billion_nulls = "\x10" + number(3) + number(2'000'000'000) + "\x0e" + number(2'000'000'000);
    // The second member refers to id 1, the class itself, and that loop has to be accepted.
    EXPECT_NO_THROW(read(untyped_class("a", "b") + two_billion_nulls + "\x09" + number(1)));
    EXPECT_THROW(read(untyped_class("a", "b") + "\x0a\x09" + number(77)), StorageError);
    std::string nested;
    // 19,997 arrays, each inside the one before: the reader has to refuse the depth instead of
    // running out of stack.
    for (int id = 3; id < 20'000; ++id) nested += "\x10" + number(id) + number(1);
    EXPECT_THROW(read(untyped_class("a", "b") + nested + "\x0a\x0a"), StorageError);
}

TEST(SaveFiles, TheFirstRunTakesTheSystemLanguageAndWritesNoSettings) {
    for (const auto& language : {std::pair{"es", 1}, {"zh", 7}, {"ja", 0}}) {
        support::on_new_thread([&] {
            const support::TemporaryDirectory data;
            const Start start(data.path(), language.first);
            EXPECT_EQ(SaveLoad::idioma, language.second);
            EXPECT_EQ(SaveLoaded::idioma, language.second);
            EXPECT_FALSE(fs::exists(data.path() / "GameData.dat"));
        });
    }
}

GAME_TEST(SaveFiles, ADamagedFileIsKeptAsideAndTheDefaultsStay) {
    const support::TemporaryDirectory data;
    // Cut short, the file is refused, and the 4 in it must not reach the settings.
    const std::string damaged = encode(Datos{.dificultad = 4}).substr(0, 200);
    store_file(data.path() / "GameData.dat", damaged);
    store_file(data.path() / "preferences.yaml", "{{{");
    const Start start(data.path());
    EXPECT_EQ(SaveLoad::dificultad, 2);
    EXPECT_TRUE(SaveLoad::Guardar());
    EXPECT_EQ(read_stored_file(data.path() / "GameData.dat.damaged"), damaged);
}

GAME_TEST(SaveFiles, WildValuesTakeTheirDefaults) {
    const support::TemporaryDirectory data;
    // An impossible language falls back to that of the system, "de" as 4, and not to 0; the others
    // take fixed defaults.
    store_file(data.path() / "GameData.dat",
               encode(Datos{.idioma = 9, .dificultad = -3, .sensibilidad = NAN, .sensibilidadApuntado = INFINITY}));
    const Start start(data.path(), "de");
    EXPECT_EQ(
        std::tuple(SaveLoad::idioma, SaveLoad::dificultad, SaveLoad::sensibilidad, SaveLoad::sensibilidadApuntado),
        std::tuple(4, 2, 3.0F, 2.0F));
}

GAME_TEST(SaveFiles, AFailedSaveIsReportedAndLeavesTheOldFile) {
    const support::TemporaryDirectory data;
    const Start start(data.path());
    // 3 is saved while the disk still takes it and 4 when it does not, so the 3 that Cargar brings
    // back comes from the untouched old file.
    SaveLoad::dificultad = 3;
    ASSERT_TRUE(SaveLoad::Guardar());

    // The draft lands on a device that is always full.
    fs::create_symlink("/dev/full", data.path() / fmt::format("GameData.dat.{}.new", getpid()));
    SaveLoad::dificultad = 4;
    EXPECT_FALSE(SaveLoad::Guardar());
    EXPECT_THAT(start.logged(), Contains(HasSubstr("was not saved")));
    SaveLoad::Cargar();
    EXPECT_EQ(SaveLoad::dificultad, 3);
}

// The window prepares the programs of the quality chosen last before any scene has loaded the settings.
TEST(SaveFiles, TheQualityChosenLastIsKnownBeforeAnySceneLoads) {
    const support::TemporaryDirectory data;
    const auto before_any_scene = [&] {
        int quality = -1;
        support::on_new_thread([&] {
            // A bare Stage loads no scene, so stored_quality has to find the file by itself.
            const support::Stage stage(WorldSettings{.data_directory = data.path()});
            quality = stored_quality();
        });
        return quality;
    };
    EXPECT_EQ(before_any_scene(), 1) << "with nothing saved";
    support::on_new_thread([&] {
        const Start start(data.path());
        SaveLoad::calidad = 0;
        ASSERT_TRUE(SaveLoad::Guardar());
    });
    EXPECT_EQ(before_any_scene(), 0);
    support::on_new_thread([&] {
        const Start start(data.path());
        EXPECT_EQ(SaveLoad::calidad, 0) << "the settings were not read again as they were";
    });
}

TEST(SaveFiles, PreferencesOutliveTheRun) {
    const support::TemporaryDirectory data;
    // Characters that need quoting in YAML, and one beyond ASCII.
    const std::string awkward = "a \"b\"\\\n: 夜";
    support::on_new_thread([&] {
        const Start start(data.path());
        SaveLoaded::instancia->NombreJugador(awkward);
        SaveLoaded::instancia->Sensibilidad(1.5F);
    });
    support::on_new_thread([&] {
        const Start start(data.path());
        EXPECT_EQ(SaveLoaded::nombre, awkward);
        EXPECT_EQ(SaveLoaded::sensibilidad, 1.5F);
        // Asked for as a number, this key gives the default passed in, 7, and not text.
        EXPECT_EQ(preferences().get("nombrejugador", 7), 7);
    });
}

}  // namespace
}  // namespace game
