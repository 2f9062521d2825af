/*
 * Carries a request for a device, and the finish that ends its use, from one player to the other
 * clients. Interactuar and send_finish build a body, SendDataAcrossNetwork sends it, and decode
 * turns it into a Step for apply, either at once or when receive gets it back from the server. A
 * request is settled against the claim, and a finish counts only from the holder. Derived devices
 * supply the Protocol and add their behaviour in the virtual methods; on the winner's client taken
 * comes before operate.
 */
#include "game/world/machines/device.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"
#include "game/equipment/inventory/inventory.h"
#include "game/equipment/items/name_id.h"

namespace game {

DESCRIBE(Device, FIELDS(rpcTarget), CALLS(Interactuar));

namespace {

constexpr float others_notice_seconds = 3.3F;
constexpr float holder_notice_seconds = 3.5F;

}  // namespace

int by_difficulty(const std::array<int, difficulty_count>& values, int otherwise) {
    return mp->dificultad >= 0 && mp->dificultad < difficulty_count ? values.at(mp->dificultad) : otherwise;
}

void Device::created() {
    originalLayer_ = interactable().layer;
}

void Device::enabled() {
    eventos->PlayerLeftRoom.listen(this, &Device::OwnerStatus);
}

void Device::Interactuar() {
    if (!may_ask()) return;
    send(request_body());
    if (location) eventos->CancelPointer.raise(location);
}

bool Device::may_ask() const {
    return !pickup_ && !is_spent();
}

bool Device::can_start() const {
    // Without the server's order two clients could each see their own request come first, so such
    // a device does not start.
    if (is_online() && protocol_.needs_server_order && rpcTarget != SendTarget::AllViaServer) return false;
    return !protocol_.takes_item || mp->iv->selected_id() == idDelObjeto;
}

void Device::send(const std::string& body) {
    SendDataAcrossNetwork(DeviceMessage{mp->playerName, body}.text());
}

// The parts are joined without separators, which is why the count has to be one digit: finish "0",
// count 3 and item view 41 give "0341".
void Device::send_finish(int count) {
    std::string body = protocol_.finish;
    if (protocol_.carries_count) body += std::to_string(count);
    if (protocol_.takes_item) body += std::to_string(mp->iv->GetLastObjectViewId(idDelObjeto));
    send(body);
}

void Device::SendDataAcrossNetwork(const std::string& parametros) {
    const auto message = DeviceMessage::parse(parametros);
    const auto step = message ? decode(*message) : std::nullopt;
    if (!step) return;

    if (step->kind == Step::Request) {
        if (!can_start()) return explain_refusal();
        pickup_ = true;
        if (is_online()) hold_player(true);
        if (is_online() && protocol_.takes_item) mp->iv->BloquearBoton(idDelObjeto, false);
    }
    // First, so that the others hear of the claim before any call that follows from it.
    tell(protocol_.call, rpcTarget, parametros);
    // With AllViaServer the sender waits for its own message to come back, so it applies it in the
    // same order as the others. With another target it applies it now, and receive drops any copy
    // that returns.
    if (!is_online() || rpcTarget != SendTarget::AllViaServer) apply(*step);
}

void Device::receive(const std::string& parametros, const Sender& sender) {
    const bool applied_when_sent = rpcTarget != SendTarget::AllViaServer && sender.nickname == mp->playerName;
    const auto message = DeviceMessage::parse(parametros, sender);
    if (!message || applied_when_sent) return;

    auto step = decode(*message);
    if (!step) return log::warning("{}: dropped a malformed message from {}", object().path(), sender.nickname);
    step->by_master = sender.was_master;
    apply(*step);
}

// Rebuilds the body that the values read would have produced and compares the whole, so missing or
// surplus characters are refused. "0341" is read as count 3, then view 41, and matches; a bare "1"
// where a count is due is rebuilt as "10" and does not.
std::optional<Device::Step> Device::decode(const DeviceMessage& message) const {
    for (const Step::Kind kind : {Step::Request, Step::Finish}) {
        Step step{.kind = kind, .nickname = message.nickname};
        std::string expected = kind == Step::Request ? protocol_.request : protocol_.finish;
        if (protocol_.carries_count) {
            step.count = message.digit(expected.size()).value_or(0);
            expected += std::to_string(step.count);
        }
        if (kind == Step::Finish && protocol_.takes_item) {
            step.item_view = message.number_after(expected).value_or(0);
            expected += std::to_string(step.item_view);
        }
        if (message.body == expected) return step;
    }
    return {};
}

// Whatever is not a request is treated as a finish here, so a device that decodes Reopen has to
// handle it before this point.
void Device::apply(const Step& step) {
    if (step.kind == Step::Request) return settle_request(step);
    if (!claim_.is_held_by(step.nickname)) {
        return log::warning("{}: dropped a finish from {}, who does not hold it", object().path(), step.nickname);
    }
    if (protocol_.takes_item) consume_item(step);
    drop_claim();
    finished(step);
}

void Device::settle_request(const Step& step) {
    using Verdict = OwnerClaim::Verdict;
    // A spent device leaves the claim untouched and refuses only the player who asked; the other
    // clients have nothing to undo.
    const Verdict too_late = is_local(step) ? Verdict::Refused : Verdict::Ignored;
    switch (is_spent() ? too_late : claim_.take(step.nickname)) {
        case Verdict::Won:
            if (is_online()) get<NetView>()->request_ownership();
            // Set again because the previous holder's finish may have arrived after this player
            // asked, and drop_claim clears the flag.
            pickup_ = true;
            taken();
            return operate();
        case Verdict::Granted: return taken();
        case Verdict::Refused:
            // While somebody holds the device, their finish or departure will clear the flag
            // through drop_claim. On a spent one neither is due, so it is cleared here.
            if (is_spent()) pickup_ = false;
            if (protocol_.takes_item) unlock_item();
            return hold_player(false);
        case Verdict::Ignored: return;
    }
}

void Device::OwnerStatus(const std::string& player) {
    if (!claim_.is_held_by(player)) return;
    drop_claim();
    abandoned();
}

void Device::drop_claim() {
    claim_.clear();
    pickup_ = false;
}

void Device::consume_item(const Step& step) const {
    // The view id in the step lets the other clients mark the same item that the holder's client
    // takes out of the inventory.
    if (!is_local(step)) return mark_used(idDelObjeto, step.item_view);
    unlock_item();
    if (mp->iv->GetObjectFromListInv(idDelObjeto)) mp->iv->RemoveObject(step.item_view, idDelObjeto, 1, false, true);
}

void Device::unlock_item() const {
    mp->iv->BloquearBoton(idDelObjeto, true);
}

void Device::set_usable(bool usable) {
    interactable().layer = usable ? originalLayer_ : layer::unusable;
}

void Device::show_icon(bool shown) const {
    if (icon) icon->set_active(shown);
}

void Device::announce_to_others(const Step& step) const {
    if (is_local(step) || msmOnline.empty()) return;
    Mobj->ShowText(notice_about(step.nickname, localized(msmOnline)), others_notice_seconds);
}

void Device::announce_to_holder() const {
    if (!msmOffline.empty()) Mobj->ShowText(coloured_notice(localized(msmOffline)), holder_notice_seconds);
}

void Device::report_mission() const {
    if (!is_online()) eventos->MisionComplete.raise(idMisionPrincipal, idSubMision);
}

bool Device::is_from_holder(const Sender& sender) const {
    if (claim_.is_held_by(sender.nickname)) return true;
    log::warning("{}: dropped a call from {}, who does not hold it", object().path(), sender.nickname);
    return false;
}

bool Device::is_online() {
    return mp->multijugador;
}

bool Device::is_local(const Step& step) {
    return step.nickname == mp->playerName;
}

}  // namespace game
