/*
 * Replaces the running scene in steps taken once a frame. A request only stores a `Pending`;
 * `advance`, run in the `Scenes` phase, builds it aside, sets its fields in slices and then
 * activates it. The old scene stays in place until `activate` clears it. The `SceneLoad` is shared
 * with the caller: `progress` and `done` go out, `may_activate` comes back in.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/assets.h"
#include "engine/scene/staging.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

constexpr std::size_t components_per_frame = 400;
constexpr std::size_t all_at_once = std::numeric_limits<std::size_t>::max();

const std::vector<Node>& build_list() {
    return world().assets().yaml("settings/scenes.yaml").items();
}

}  // namespace

struct Scenes::Pending {
    std::string name;
    std::size_t slice;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::optional<Staging> staging;

    // The first slice also builds all the objects; only the fields are spread out. With 1000
    // components and a slice of 400, the shares 0.4, 0.8 and 1 give a progress of 0.36, 0.72 and
    // 0.9.
    void prepare_slice() {
        if (!staging) staging.emplace(world().assets()).build_scene(name);
        const float share = staging->set_fields(slice);
        if (share == 1) Template::rehearse_all(world().assets());
        // A share of 1 gives exactly `ready`, which `advance` compares with `==`.
        status->progress = share * SceneLoad::ready;
    }
};

Scenes::Scenes() {
    world().on(Phase::Scenes, [this] { advance(); });
}

// Defined here because `Pending` is incomplete in the header, and `unique_ptr` needs the whole
// type to delete it.
Scenes::~Scenes() = default;

void Scenes::load(const std::string& name) {
    request(name, all_at_once);
}

std::shared_ptr<SceneLoad> Scenes::load_in_background(const std::string& name) {
    return request(name, components_per_frame);
}

void Scenes::cancel() {
    pending_.reset();
}

// One `advance` is enough: the slice has no limit, and `may_activate` starts out true.
void Scenes::load_now(const std::string& name) {
    load(name);
    advance();
}

std::shared_ptr<SceneLoad> Scenes::request(const std::string& name, std::size_t slice) {
    pending_.reset(new Pending{name, slice});
    return pending_->status;
}

void Scenes::advance() {
    // Taken out, so that a load that throws is forgotten and a waking scene may ask for the next.
    std::unique_ptr<Pending> pending = std::move(pending_);
    if (!pending) return;
    const SceneLoad& status = *pending->status;
    if (status.progress < SceneLoad::ready) pending->prepare_slice();
    if (status.progress == SceneLoad::ready && status.may_activate) {
        activate(*pending);
    } else {
        pending_ = std::move(pending);
    }
}

// `current_` changes before the adoption, so that waking components already see the new name.
void Scenes::activate(Pending& pending) {
    world().clear_scene();
    current_ = pending.name;
    for (const auto& inspect : inspectors_) inspect(pending.staging->root());
    world().adopt_children(pending.staging->root(), world().root());
    pending.status->progress = 1;
    pending.status->done = true;
    loaded.raise(pending.name);
}

int Scenes::count() const {
    return static_cast<int>(build_list().size());
}

std::string Scenes::name_at(int build_index) const {
    if (build_index < 0 || build_index >= count()) detail::throw_out_of_range(build_index, count());
    return build_list()[build_index].text();
}

int Scenes::index_of(const std::string& name) const {
    const auto found = std::ranges::find(build_list(), name, &Node::text);
    return found == build_list().end() ? -1 : static_cast<int>(found - build_list().begin());
}

}  // namespace engine
