#pragma once

#include <algorithm>

#include "rooms/client/client.h"

namespace rooms::testing {

/// A client that keeps every notice it gets, for a test to look through.
class Guest : public Client {
public:
    Guest(std::unique_ptr<Link> link, std::string nickname) : Client([](std::string_view) {}), link_(link.get()) {
        connect(std::move(link), std::move(nickname));
    }

    /// Sends bytes that an honest client would not.
    void send_raw(const Bytes& message) { link_->send(message, Delivery::Reliable); }

    void listen() {
        flush();
        while (auto notice = next()) notices_.push_back(std::move(*notice));
    }

    template <class Kind>
    std::vector<Kind> all() const {
        std::vector<Kind> found;
        for (const Notice& notice : notices_) {
            if (const auto* match = std::get_if<Kind>(&notice)) found.push_back(*match);
        }
        return found;
    }

    template <class Kind>
    std::size_t count() const {
        return std::ranges::count_if(notices_, [](const Notice& each) { return std::holds_alternative<Kind>(each); });
    }

    /// The reason in the last notice of that kind, as text.
    template <class Kind>
    std::string_view reason() const {
        return count<Kind>() == 0 ? "none" : describe(all<Kind>().back().reason);
    }

    /// The methods of the calls received, in order.
    std::vector<std::string> calls() const {
        std::vector<std::string> methods;
        for (const Called& call : all<Called>()) methods.push_back(call.method);
        return methods;
    }

    const std::vector<Notice>& notices() const { return notices_; }

private:
    Link* link_;
    std::vector<Notice> notices_;
};

}  // namespace rooms::testing
