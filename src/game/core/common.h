/*
 * Gathers the scene headers, the engine namespace, and the aliases and limits that game code
 * shares.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event_list.h"
#include "engine/scene/layers.h"
#include "engine/scene/translations.h"
#include "engine/scene/world.h"

namespace engine {
// Only declared here; code that uses their members includes their own headers.
class Animator;
class AudioClip;
class AudioSource;
class UiImage;
class NetView;
class Template;
class Text;
}  // namespace engine

namespace game {

using namespace engine;

using LanguageTexts = Translations;
using ClipSet = List<Asset<AudioClip>>;

/// The text in the player's language.
const std::string& localized(const LanguageTexts& texts);

// An exclusive bound: valid difficulties run from 0 to 4.
inline constexpr int difficulty_count = 5;
inline constexpr int default_difficulty = 2;
inline constexpr int layout_count = 4;

enum class Genero { Male, Female, NoGenero };

}  // namespace game
