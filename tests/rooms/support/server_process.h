#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>

#include "rooms/transport/address.h"

namespace rooms::testing {

/// The duskward-server that lies beside this program, running on a free loopback port.
class ServerProcess {
public:
    /// Returns once it listens; throws `std::runtime_error` if it does not.
    ServerProcess();
    ~ServerProcess();

    const Address& address() const { return address_; }
    std::string log() const;

    Seconds processor_time() const;
    double peak_resident_megabytes() const;

    /// Sends the signal and waits. True if the server then exited with success.
    bool stop(int signal);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_;
    pid_t pid_ = 0;
    Address address_;
};

}  // namespace rooms::testing
