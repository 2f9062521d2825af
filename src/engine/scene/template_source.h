#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class Assets;

/// Generates a template from another kind of file: one object, in the form of a template file.
using TemplateSource = Node (*)(Assets& assets, const std::string& name);

/// Lets a scene say `key: NAME` where it could say `template: NAME`. Each name is generated once. Call it before
/// `main`: `const bool registered = register_template_source("model", &model_template);`
bool register_template_source(std::string_view key, TemplateSource source);

}  // namespace engine
