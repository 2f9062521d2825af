/*
 * Builds small scenes from YAML text, lets time run and checks the effect that components have on
 * one another: trigger volumes and timed event lists, camera shakes, look hints, fades, sounds,
 * messages and texts. A typical check calls a component or raises an event on eventos, advances
 * with run_for or step, and then reads the scene. The times in a scene and those passed to run_for
 * belong together, and successive runs add up, so changing one moves the later checks.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_image.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/audio/volume.h"
#include "game/core/effects/post_processing.h"
#include "game/core/effects/shake_camera.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/core/localisation.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"
#include "game/core/placement.h"
#include "game/core/scripting/delayed_events.h"
#include "game/core/scripting/look_hint.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "support/match.h"

namespace game {
namespace {

using support::Match;

// Looks at the direct children of the root, not at deeper ones; one-shot sounds are put there.
int count_named(std::string_view name) {
    return std::ranges::count(world().root().children(), name, [](const auto& each) { return each->name; });
}

// The timeline counts from the entry into the volume, which spans x 18 to 22. After the delay of
// 0.5 the lamp starts brightening and the sound plays; 1 later, at 1.5, the fog and the shake
// start. Each entry in eventos has its own timer, so the second one listed runs first.
const char* const haunted_room = R"(
- {name: Visitor, tag: Ghost, at: [30, 1, 0], SphereCollider: , RigidBody: {kinematic: true}}
- {name: Air, Atmosphere: {fog_end: 70}, FogControl: }
- {name: Lamp, Light: {intensity: 1}, lightControl: {luz: .}}
- {name: Rig, ShakeCamera: {objToShake: ., id: 40}}
- name: Volume
  at: [20, 1, 0]
  NetView:
  BoxCollider: {size: 4, trigger: true}
  TriggerEvents:
    tags: [Ghost]
    useMultiplayer: true
    triggerSettings:
      - {delayTime: 0.5, evento: [.: Eventos.Accion]}
  Eventos:
    eventos:
      - {tiempo: 1, evento: [/Air: [FogControl.SetFogEnd, 20, 0.5], .: [ShakeSetting.SendEvent, jolt]]}
      - {tiempo: 0, evento: [/Lamp: [lightControl.SetIntensityLight, 3, 0.5], /Sounds: [PlayClicAtPoint.PlaySound, music/escape]]}
  ShakeSetting:
    shakeMod:
      - {nameId: jolt, idCameraShake: 40, duracion: 0.5, RotationCurve: [{curve: [[0, 0], [0.5, 1], [1, 0]], MaxAngle: 10}]})";

void enter_volume() {
    world().find("Visitor")->set_position({20, 1, 0});
}

GAME_TEST(Scripting, ATriggerVolumeRunsItsDelayedLists) {
    Match match(haunted_room);
    enter_volume();
    match.run_for(0.4F);
    EXPECT_EQ(match.get<Light>("Lamp").intensity, 1);
    // Now at 1.3: the lamp finished at about 1.0, and the fog has not started.
    match.run_for(0.9F);
    EXPECT_EQ(match.get<Light>("Lamp").intensity, 3);
    EXPECT_EQ(count_named("click-sound"), 1);
    EXPECT_EQ(atmosphere().fog_end, 70);
    // Now at 1.8, near the peak of the shake that began at 1.5; the fog is still on its way until
    // 2.0.
    match.run_for(0.5F);
    EXPECT_NEAR(match.object("Rig").local_angles().x, 10, 1);
    match.run_for(1);
    EXPECT_EQ(atmosphere().fog_end, 20);
    EXPECT_EQ(match.object("Rig").local_angles(), Vec3(0));
}

TEST(Scripting, OnlineATriggerVolumeFiresOnceOnEachClient) {
    support::OnlineMatch match(3, haunted_room);
    match[0].run(enter_volume);
    match[1].run(enter_volume);
    match.run_for(1);
    match[2].run(enter_volume);
    match.run_for(3);
    match.each([](int) { EXPECT_EQ(count_named("click-sound"), 1); });
}

GAME_TEST(Scripting, AStoppedTimerNeverFires) {
    Match match("- {name: A, Eventos: {eventos: [{tiempo: 3, evento: [.: [Object.set_active, false]]}]}}");
    auto& list = match.get<Eventos>("A");
    list.Accion();
    match.run_for(1);
    list.Detener();
    list.Accion();
    // The first start would have fired at 3 but was stopped at 1; the second, made at 1, fires at
    // 4. So the object is still active at 3.9 and inactive by 4.1.
    match.run_for(2.9F);
    EXPECT_TRUE(list.object().is_active());
    match.run_for(0.2F);
    EXPECT_FALSE(list.object().is_active());
}

GAME_TEST(Scripting, SmallComponentsDoTheirJobs) {
    Match match(R"(
- {name: Visitor, tag: Ghost, at: [14, 1, 0], SphereCollider: , RigidBody: {kinematic: true}, Movement: {movementVector: [4, 0, 0]}}
- name: Porch
  at: [18, 1, 0]
  BoxCollider: {size: 2, trigger: true}
  TriggerInOutEvent: {tagId: Ghost, eventos: [[/Bell: [Object.set_active, true]], [/Shelf: EnableDisable.SetDisactiveObjs]]}
  triggerEventControl: {tagColider: Ghost, eventos: [[/Glow: [flare.Aparecer, 2]]], tiempo: [2], desactivar: true}
- {name: Bell, active: false, Enable: {OnEnableEvent: [.: destroy.Ejecutar]}, destroy: {timeToWait: 0.2, objToDestroy: [.]}}
- {name: Shelf, EnableDisable: {disactive: [.]}, RenderQuality: , children: [{name: Can, Light: , model: items/brick}]}
- {name: Glow, Flare: {brightness: 0.8}, flare: , LineRenderer: {points: [[0, 0, 0]]}, DrawLine: }
- {name: Bare, AddMesh: , children: [{name: Litter}, {name: Solid, at: [9, 0, 9], model: items/brick, MeshCollider: }]}
- {name: Ghostly, RemoveMesh: , children: [{name: Prop, model: items/brick, MeshCollider: }]})");
    EXPECT_EQ(match.get<Flare>("Glow").brightness, 0);
    // The visitor moves 4 a second from x 14, so its centre is inside the porch, x 17 to 19, from
    // 0.75 to 1.25; what its passage sets off has ended by 3.5.
    match.run_for(3.5F);
    EXPECT_FALSE(world().find("Bell"));
    EXPECT_FALSE(match.get<MeshRenderer>("Shelf/Can").is_enabled());
    EXPECT_EQ(match.get<Flare>("Glow").brightness, 0.8F);
    EXPECT_FALSE(match.object("Porch").is_active());
    EXPECT_FALSE(world().find("Bare/Litter") || match.object("Bare/Solid").get<MeshRenderer>());
    EXPECT_FALSE(match.object("Ghostly/Prop").get<Collider>());
}

GAME_TEST(Shake, ALoopOutlivesTheFadeOutOfTheOneBefore) {
    Match match("- {name: Rig, ShakeCamera: {objToShake: ., id: 40, typeShake: Continue}}");
    const Curve hump({{0, 0}, {0.5F, 1}, {1, 0}});
    const ShakeArgs loop{.RotationCurve = {{.curve = hump, .MaxAngle = 0}},
                         .TranslateCurve = {{.curve = hump, .MaxTranslation = 1}},
                         .duracion = 0.2F};
    const auto swing = [&] {
        float widest = 0;
        for (int frame = 0; frame < 20; ++frame, match.step()) {
            widest = std::max(widest, match.object("Rig").local_position().x);
        }
        return widest;
    };
    eventos->shake.raise(loop, 40);
    match.run_for(0.3F);
    // The fade of 1 begins at 0.3 and ends at 1.3, after the new loop has started at 0.6. Its end
    // must not take the new loop along, so the check comes well after that, at 2.6.
    eventos->endShake.raise({1}, 40);
    match.run_for(0.3F);
    eventos->shake.raise(loop, 40);
    match.run_for(2);
    EXPECT_GT(swing(), 0.9F);
    EXPECT_EQ(match.object("Rig").local_angles(), Vec3(0)) << "a maximum of 0 gives no NaN";
    eventos->endShake.raise({}, 40);
    match.run_for(0.6F);
    EXPECT_EQ(swing(), 0);

    // Start and end come in the same frame, with the rig 0.5 off its place; swing() would report
    // that offset had it stayed.
    match.object("Rig").set_local_position({0.5F, 0, 0});
    eventos->shake.raise(loop, 40);
    eventos->endShake.raise({}, 40);
    match.run_for(1);
    EXPECT_EQ(swing(), 0) << "ended while the camera was still settling";
}

GAME_TEST(Shake, TheFalloffFollowsTheDistanceAndALoopIgnoresLesserShakes) {
    Match match(R"(
- {name: SpareHub, ManageEvent: }
- {name: Source}
- {name: Rig, ShakeCamera: {objToShake: Arm, id: 41}, children: [{name: Arm}]}
- {name: Loop, ShakeCamera: {objToShake: ., id: 42, typeShake: Continue}})");
    EXPECT_FALSE(match.object("SpareHub").get<ManageEvent>()) << "a second hub removes itself";
    const Curve hump({{0, 0}, {0.5F, 1}, {1, 0}});
    const auto sideways = [&](TypeCurve axis, float most) {
        return ShakeArgs{
            .TranslateCurve = {{.typeCurve = axis, .curve = hump, .MaxTranslation = most}},
            .UsingDistance = {.useDistance = true, .MinDistance = 2, .MaxDistance = 10, .pos = world().find("Source")},
            .duracion = 1};
    };
    const auto widest = [&](const char* rig, float seconds) {
        float most = 0;
        for (float passed = 0; passed < seconds; passed += match.frame_time, match.step()) {
            most = std::max(most, std::abs(match.object(rig).local_position().x));
        }
        return most;
    };
    // Full strength up to MinDistance 2, none beyond MaxDistance 10, and falling between: 6 is
    // halfway, (6 - 2) / (10 - 2) = 0.5, and leaves half.
    for (const auto& [distance, strength] : {std::pair{1.0F, 1.0F}, {2.0F, 1.0F}, {6.0F, 0.5F}, {12.0F, 0.0F}}) {
        match.object("Source").set_position({distance, 0, 0});
        eventos->shake.raise(sideways(TypeCurve::PositionX, 1), 41);
        // 1.4 outlasts the shake of 1, so the arm has to be at rest in the next check.
        EXPECT_NEAR(widest("Rig/Arm", 1.4F), strength, 0.02F) << "at " << distance;
        EXPECT_EQ(match.object("Rig/Arm").local_position(), Vec3(0));
    }

    match.object("Source").set_position(Vec3(0));
    eventos->shake.raise(sideways(TypeCurve::PositionX, 1), 42);
    match.run_for(1);
    // The lesser shake moves along y and the loop along x, so a y that stays 0 shows that it was
    // ignored.
    ShakeArgs lesser = sideways(TypeCurve::PositionY, 3);
    lesser.shakeMode = ShakeMode::NotImportant;
    eventos->shake.raise(lesser, 42);
    EXPECT_GT(widest("Loop", 1.1F), 0.9F);
    EXPECT_EQ(match.object("Loop").local_position().y, 0);
}

GAME_TEST(Scripting, ALookHintShowsOnceAndItsPoseLastsWhileTheViewIsOnIt) {
    Match match(R"(
- {name: Sign, layer: Effects, at: [0, 1.5, 5], BoxCollider: {size: [6, 6, 0.2]}}
- {name: Once, view: {layerView: [Effects], showOneTime: true, duracionTexto: 1, distRay: 8, msm: "text:match.locked"}}
- {name: Pose, view: {layerView: [Effects], distRay: 8, nameAnim: manos, idAnim: 3, delayTime: 0.5}})");
    view& once = match.get<view>("Once");
    // 1.2 outlasts the text of 1, so papel is empty again at the second look and a repeated text
    // would be counted.
    for (int look = 0; look < 2; ++look, match.run_for(1.2F)) {
        once.Mirando(true);
        match.step();
        EXPECT_EQ(Mobj->papel->child_count(), look == 0 ? 1 : 0);
    }

    const auto pose = [] { return mp->controller().anim->get_int("manos"); };
    cam& eye = *mp->controller().camara;
    // Mirando is called once; from here on the pose goes and returns with the view alone, as the
    // camera turns away for longer than delayTime and then back.
    match.get<view>("Pose").Mirando(true);
    match.step(2);
    EXPECT_EQ(pose(), 3);
    eye.angle.y = 180;
    match.run_for(0.7F);
    EXPECT_EQ(pose(), 0);
    eye.angle.y = 0;
    match.step(3);
    EXPECT_EQ(pose(), 3);
    mp->ph->Damage(PlayerHealth::fatal_wounds);
    match.step(2);
    EXPECT_EQ(pose(), 0) << "a death does not wait for the pause after a hit";
    match.get<view>("Pose").Mirando(false);
}

GAME_TEST(Effects, FadesSwitchesAndCopiedPoses) {
    Match match(R"(
- {name: Mark, at: [4, 5, 6], yaw: 70}
- name: Vent
  ParticleSystem: {texture: effects/smoke, autoplay: false}
  ParticleManage: {particulas: [.]}
  SetPos:
  Enable:
    OnEnableEvent:
      - .: [SetPos.SetPosition, /Mark]
      - .: [SetPos.SetTransform, .]
      - .: [SetPos.SetRotation, /Mark]
      - .: [ParticleManage.ParticleStatus, true]
- {name: Veil, Canvas: , UiImage: , SetFade: {fade: .}})");
    EXPECT_EQ(match.object("Vent").position(), Vec3(0)) << "it had nothing to place yet";
    // SetRotation comes after SetTransform in the list, so unlike SetPosition it has an object to
    // turn.
    EXPECT_NEAR(match.object("Vent").angles().y, 70, 0.01F);
    EXPECT_TRUE(match.get<ParticleSystem>("Vent").is_playing());

    match.get<SetFade>("Veil").TimeToReach(0.2F);
    for (const float opacity : {0.0F, 0.5F}) {
        match.get<SetFade>("Veil").StartToReachAmount(opacity);
        // 0.3 outlasts the fade of 0.2, so the opacity has to be exactly the target. At 0 the
        // image is switched off, and the next fade has to switch it on again.
        match.run_for(0.3F);
        EXPECT_EQ(match.get<UiImage>("Veil").color.a, opacity);
        EXPECT_EQ(match.get<UiImage>("Veil").is_enabled(), opacity > 0);
    }
}

GAME_TEST(Effects, OverlappingHurtPulsesLeaveTheLensAsItWas) {
    Match match;
    // lens is a reference and shows the current values, while at_rest copies them before the first
    // pulse.
    const auto& lens = *mp->MainCamara->get<ImageEffects>();
    const auto at_rest = std::pair(lens.distortion, lens.lens_distortion);
    mp->mpp->HurtPlayer(0.5F);
    match.run_for(0.15F);
    // The second pulse starts 0.15 after the first; if it took the lens as it found it for the
    // resting state, the last check would fail.
    mp->mpp->HurtPlayer(4, 0.1F, 0.2F, 1);
    match.run_for(0.5F);
    EXPECT_EQ(lens.lens_distortion, 1);
    match.run_for(1);
    EXPECT_EQ(std::pair(lens.distortion, lens.lens_distortion), at_rest);
}

GAME_TEST(Placement, PointsAreTakenInTurnFromTheLayoutAndTweensEndOnTarget) {
    Match match(R"(
- {name: P, children: [{name: A, at: [1, 0, 0]}, {name: B, at: [2, 0, 0]}, {name: C, at: [3, 0, 0]}]}
- {name: Key, active: false, SetRandomPos: {obj: ., pos: [/P/A, /P/B, /P/C]}, SetScale: {obj: .}, SetPosRot: }
- {name: Crate, active: false, ManageRandomPos: {obj: [randomPos: [{obj: ., pos: [/P/B, /P/C]}]]}})");
    // Both objects are inactive in the scene, so the index is set before they are placed. 3 is
    // past the end of both lists, and each object starts at its first point: A for the key, B for
    // the crate.
    mp->randomIndex = 3;
    Object& key = match.object("Key");
    key.set_active(true);
    match.object("Crate").set_active(true);
    match.step();
    EXPECT_EQ(match.object("Crate").position().x, 2);
    for (const float x : {1, 2, 3, 1}) {
        EXPECT_EQ(key.position().x, x);
        key.get<SetRandomPos>()->SetPos(false);
    }

    key.get<SetScale>()->SetTimeToReach(0.2F);
    key.get<SetScale>()->StartReachScale(3);
    key.set_angles({0, 350, 0});
    // The height of 9 in the target is not taken over: the key stays at height 0 and ends at (5,
    // 0, 5).
    key.get<SetPosRot>()->setPosRot(key, key.position(), {5, 9, 5}, {0, 10}, 1, 1, true);
    match.run_for(0.6F);
    EXPECT_EQ(key.local_scale(), Vec3(3));
    EXPECT_TRUE(key.get<SetPosRot>()->listo);
    EXPECT_LT(distance(key.position(), Vec3(5, 0, 5)), 0.01F);
    EXPECT_NEAR(key.angles().y, 10, 0.1F);
}

GAME_TEST(Sound, OneShotsTakeTheirTemplateAndLeaveNothingBehind) {
    Match match;
    SoundManager& sounds = *mp->sm;
    const int before = world().root().child_count();
    const Ref<Object> shot =
        sounds.PlayClipAtPointOut({.minDistance = 2, .sonidos = sounds.pistol, .effectName = "pointsound"});
    EXPECT_EQ(shot->position(), mp->MainCamara->position());
    // min_distance comes from the arguments and the volume from the template.
    EXPECT_EQ(shot->get<AudioSource>()->min_distance, 2);
    EXPECT_EQ(shot->get<AudioSource>()->volume, match.get<AudioSource>("Sounds/Templates/pointsound").volume);
    EXPECT_TRUE(shot->get<AudioSource>()->is_playing());

    sounds.PlayClipAtPoint({.sonidos = sounds.pistol, .effectName = "unheard-of"});
    sounds.PlayClipAtPoint({.effectName = "efectos"});
    EXPECT_EQ(match.take_errors().size(), 2U);
    match.run_for(5);
    EXPECT_EQ(world().root().child_count(), before);
}

GAME_TEST(Sound, FadersStartAndStopTheirSources) {
    Match match(R"(
- {name: Theme, AudioSource: {clip: music/chase, loop: true, volume: 0}, SetVolume: {TimeToReach: 0.5, destruir: true}}
- {name: Calm, AudioSource: {clip: music/menu, loop: true, autoplay: true}, VolumeControl: }
- {name: Dread, AudioSource: {clip: music/dread, volume: 0}, VolumeControl: {sources: [/Calm]}})");
    auto& theme = match.get<SetVolume>("Theme");
    theme.SetVolumeTo(0.6F);
    // Scales the volume asked for: 0.6 * 0.5 = 0.3.
    theme.SetModifierValue(0.5F);
    match.get<VolumeControl>("Dread").SetVolumen(0.5F, 1, true);
    // The fade starts with a time of 9 and is shortened on the way; at the old pace it would have
    // covered a fifteenth after 0.6.
    mp->ml->SetTimeToReach(9);
    mp->ml->SetVolumeTo(0.25F);
    mp->ml->SetTimeToReach(0.5F);
    match.run_for(0.6F);
    EXPECT_FLOAT_EQ(match.get<AudioSource>("Theme").volume, 0.3F);
    EXPECT_TRUE(match.get<AudioSource>("Dread").is_playing());
    EXPECT_FALSE(match.get<AudioSource>("Calm").is_playing());
    EXPECT_EQ(audio().volume, 0.25F);
    theme.SetVolumeTo(0);
    match.run_for(0.6F);
    EXPECT_FALSE(world().find("Theme"));
}

GAME_TEST(Sound, ScenesPlayTheBanksByName) {
    Match match(R"(
- name: Ghost
  RandomSound: {typesound: Ambiente, timeInterval: 1, noRandomTimeInterval: true, sonido: [music/escape]}
  SoundNpc: {StartEnable: false, randomSound: [{idPackSound: moan, typeSound: PointSound, sounds: [music/escape], pos: .}]}
  soundGame:
  Enable:
    OnEnableEvent:
      - .: RandomSound.HandleEjecutar
      - .: [SoundNpc.PlaySoundNpc, moan]
      - .: [SoundNpc.SetVolumenAndPlay, 1]
      - .: [soundGame.PlayClickAtPoint, music/escape, ., 1, 2, 9])");
    // With an interval of 1, sounds start at 1, 2 and 3, and the three are still there at 3.5.
    match.run_for(3.5F);
    EXPECT_EQ(count_named("ambiente"), 3);
    EXPECT_EQ(count_named("pointsound"), 1) << "a disabled bank plays only by SetVolumenAndPlay";
    EXPECT_EQ(count_named("SoundGame"), 1);
}

GAME_TEST(Messages, TheSameTextShowsOnceAtATime) {
    Match match;
    // Two of the four show: the empty text is skipped, and the second "Locked" finds the first
    // still up.
    for (const char* text : {"Locked", "", "Locked", "No power"}) Mobj->ShowText(text, 1);
    EXPECT_EQ(Mobj->papel->child_count(), 2);
    match.run_for(1.1F);
    Mobj->ShowText("Locked", 1);
    EXPECT_EQ(Mobj->papel->child_count(), 1);
}

GAME_TEST(Localisation, TextsFollowTheSelectorEvenWhileHidden) {
    support::Stage stage(R"(
- include: lasting
- name: Page
  Canvas:
  idioma: {desplegable: List, Idioma: [{lista: ["text:match.locked"], papel: [List]}]}
  children:
    - {name: List, template: ui/dropdown, Dropdown: {options: [x]}}
    - {name: Label, Text: {size: 30}, TextoIdioma: {textos: [{texto: "text:match.locked", papel: [.]}]}})");
    stage.step(3);
    const Text& label = stage.get<Text>("Page/Label");
    EXPECT_EQ(label.text, "It is locked.");
    // Language 7 reduces the size from 30 to 26. Choosing it twice must not reduce it twice, and 4
    // has to bring back the 30.
    for (int twice = 0; twice < 2; ++twice) stage.get<idioma>("Page").SetLanguaje(7);
    EXPECT_EQ(label.size, 26);
    label.object().set_active(false);
    stage.get<idioma>("Page").SetLanguaje(4);
    label.object().set_active(true);
    EXPECT_EQ(std::pair(label.text, label.size), std::pair(std::string("Abgeschlossen."), 30));
    EXPECT_EQ(stage.get<Dropdown>("Page/List").options[0], "Abgeschlossen.");
}

TEST(Helpers, AnglesDrawsAndNames) {
    support::Stage stage("[{name: A, yaw: 90}, {name: B, at: [0, 0, 5]}]");
    // The angle is given as a positive turn, so a quarter turn to one side is 270 and not -90.
    EXPECT_NEAR(Metodos::angulo(stage.object("A"), stage.object("B")), 270, 0.01F);
    EXPECT_EQ(Metodos::angulo(stage.object("A"), stage.object("A")), 0);
    // Adds or takes full turns until the angle is within 180 of the target: 350 is -10 seen from
    // 10, and 900 - 720 = 180.
    for (const auto& [angle, target, fixed] :
         {std::array{350, 10, -10}, {-190, 0, 170}, {180, 0, 180}, {900, 0, 180}}) {
        EXPECT_EQ(Metodos::FixAngle(angle, target), fixed);
    }
    int last = 0;
    // randomNumber keeps the draw in last and does not repeat it; as 2 is excluded, the draws from
    // 0 and 1 have to alternate.
    for (const int expected : {1, 0, 1}) EXPECT_EQ(Metodos::randomNumber(last, 0, 2), expected);
    last = 4;
    // With 4 as the single possible value, it has to be repeated.
    EXPECT_EQ(Metodos::randomNumber(last, 4, 5), 4);

    // Drops the last three characters, not bytes, and leaves nothing of a name with fewer.
    for (const auto& [nickname, shown] : {std::pair{"Ana512", "Ana"}, {"12", ""}, {"夜夜夜夜", "夜"}}) {
        EXPECT_EQ(ShownName(nickname), shown);
    }
    // The name loses its 500, and its markup survives as text instead of being taken for a tag.
    EXPECT_EQ(without_markup(notice_about("</color>x500", "left")), "</color>x left");
}

}  // namespace
}  // namespace game
