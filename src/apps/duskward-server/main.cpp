/*
 * Runs the room server until SIGINT or SIGTERM arrives. The main thread only starts the server and
 * then sleeps in sigwait; the server is destroyed as serve returns, before the last line is
 * logged.
 */
#include <fmt/chrono.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "rooms/transport/udp_server.h"

namespace {

void log_line(std::string_view line) {
    fmt::print("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), line);
    // Output to a pipe or file is buffered in blocks, so without this a line could stay unseen for
    // a long time.
    std::fflush(stdout);
}

/// Blocks the stop signals, here and in every thread started later, so that they can be waited for.
sigset_t block_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const rooms::Address& address) {
    // Has to come before the server is built: a thread inherits the signal mask of the one that
    // starts it, and any thread with these signals unblocked could take one and end the process at
    // once.
    const sigset_t stop_signals = block_stop_signals();
    const rooms::UdpServer server(address, rooms::UdpHost::most_peers, log_line);
    // The port is asked of the server, since the address may still hold 0 for one the system
    // picks.
    log_line(fmt::format("listening on {} port {}", address.host, server.port()));
    int received = 0;
    sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    rooms::Address address;
    CLI::App options("The room and chat server of Duskward.");
    options.add_option("--bind", address.host, "Address to listen on; 0.0.0.0 serves other machines too")
        ->capture_default_str();
    options.add_option("--port", address.port, "UDP port; 0 takes any that is free")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        serve(address);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    log_line("stopped");
    return EXIT_SUCCESS;
}
