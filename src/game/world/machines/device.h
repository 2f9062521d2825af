#pragma once

#include "engine/net/net_view.h"
#include "game/core/common.h"
#include "game/network/claim.h"

namespace game {

/// A machine or a lock that one player at a time operates, perhaps with an item.
///
/// The player asks for it; the first request that finds it free wins; the holder works it and then sends the finish.
/// Online both are `DeviceMessage`s that every client applies in the server's order. Alone they apply at once.
class Device : public Behaviour {
public:
    SendTarget rpcTarget = SendTarget::AllViaServer;  ///< no other target settles a contest
    Ref<Object> icon;                                 ///< marks it while it can be used
    Ref<Object> location;                             ///< the objective pointer's target
    int idDelObjeto = 0;                              ///< the item that it takes
    std::string idMisionPrincipal;
    std::string idSubMision;
    LanguageTexts msmOnline;   ///< follows the holder's name, for the others
    LanguageTexts msmOffline;  ///< for the holder

    void Interactuar();
    /// Sends a message of the local player's. A request is tested first; a finish always goes through.
    void SendDataAcrossNetwork(const std::string& parametros);
    /// The remote call, which each device lists under a name of its own.
    void receive(const std::string& parametros, const Sender& sender);

    const OwnerClaim& claim() const { return claim_; }
    /// Its work is done, and it takes no more requests.
    virtual bool is_spent() const { return false; }

protected:
    /// What is fixed for a type of device.
    struct Protocol {
        const char* call;
        const char* request = "1";  ///< the body of a request; a count may follow
        const char* finish = "0";   ///< likewise; the view id of the item follows last
        bool takes_item = false;
        bool carries_count = false;  ///< one digit
        bool needs_server_order = false;
    };

    /// A message, understood.
    struct Step {
        enum Kind { Request, Finish, Reopen };

        Kind kind = Request;
        std::string nickname;
        bool by_master = true;
        int count = 0;
        int item_view = -1;
    };

    explicit Device(const Protocol& protocol) : protocol_(protocol) {}

    void created() override;
    void enabled() override;

    // The local player's side.
    virtual bool may_ask() const;
    virtual std::string request_body() const { return protocol_.request; }
    virtual bool can_start() const;
    /// Tells the player why `can_start` failed.
    virtual void explain_refusal() {}
    /// Stops the player until the answer arrives, or lets them go again.
    virtual void hold_player(bool /*held*/) {}
    void send(const std::string& body);
    void send_finish(int count = 0);

    // Every client's side.
    virtual std::optional<Step> decode(const DeviceMessage& message) const;
    virtual void apply(const Step& step);
    /// A request won; `claim` names the holder.
    virtual void taken() { set_usable(false); }
    /// After `taken`, on the holder's client.
    virtual void operate() {}
    /// The claim is clear again by now.
    virtual void finished(const Step& /*step*/) {}
    /// The holder left the room.
    virtual void abandoned() { set_usable(true); }
    /// Lets the pick-up ray find it, or not.
    virtual void set_usable(bool usable);
    virtual Object& interactable() const { return object(); }

    /// Forgets the holder and any request of the local player's.
    void drop_claim();
    void consume_item(const Step& step) const;
    void unlock_item() const;
    void show_icon(bool shown) const;
    void announce_to_others(const Step& step) const;
    void announce_to_holder() const;
    /// Only when alone: online the scene's event lists report.
    void report_mission() const;
    template <class... Args>
    void tell(const char* call, SendTarget target, const Args&... args) const {
        if (is_online()) get<NetView>()->call(call, target, args...);
    }
    /// Otherwise the call is logged, for the caller to drop.
    bool is_from_holder(const Sender& sender) const;

    static bool is_online();
    static bool is_local(const Step& step);

private:
    void settle_request(const Step& step);
    void OwnerStatus(const std::string& player);

    Protocol protocol_;
    OwnerClaim claim_;
    bool pickup_ = false;  ///< the local player has asked, and the device has not been freed since
    int originalLayer_ = 0;
};

/// `values` by the match's difficulty, or `otherwise` for an unknown one.
int by_difficulty(const std::array<int, difficulty_count>& values, int otherwise);

}  // namespace game
