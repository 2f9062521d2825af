/*
 * Runs the server as a child process whose standard output goes to a temporary file. The
 * constructor reads that file again and again until a port number appears in it, and the same file
 * serves as the log, even after the process has ended. Stopping sends a signal and collects the
 * exit status.
 */
#include "rooms/support/server_process.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "rooms/transport/udp_host.h"

namespace rooms::testing {
namespace {

constexpr Seconds start_limit{30};
constexpr Seconds start_poll{0.01};

pid_t spawn_server(int output) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("duskward-server");
    const char* const arguments[] = {program.c_str(), "--port", "0", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot start {}", program.string()));
    return pid;
}

std::string read_file(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::optional<int> number_after(std::string_view label, const std::string& text) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    // Leading blanks are skipped and reading ends at the first character that is no digit, so
    // "VmHWM:  5120 kB" gives 5120.
    return std::stoi(text.substr(at + label.size()));
}

}  // namespace

ServerProcess::ServerProcess() : output_(std::tmpfile(), std::fclose), pid_(spawn_server(fileno(output_.get()))) {
    for (const Seconds end = steady_now() + start_limit; steady_now() < end; std::this_thread::sleep_for(start_poll)) {
        if (const auto port = number_after(" port ", log())) {
            address_.port = static_cast<std::uint16_t>(*port);
            return;
        }
    }
    // The destructor does not run when a constructor throws, so the child has to be ended here.
    stop(SIGKILL);
    throw std::runtime_error("the server did not start");
}

ServerProcess::~ServerProcess() {
    stop(SIGKILL);
}

std::string ServerProcess::log() const {
    // Opening the file anew through /proc gives a separate read position, so the one at which the
    // server writes stays where it is.
    return read_file(fmt::format("/proc/self/fd/{}", fileno(output_.get())));
}

Seconds ServerProcess::processor_time() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the server is not running");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double ServerProcess::peak_resident_megabytes() const {
    constexpr double kilobytes_per_megabyte = 1024;
    return number_after("VmHWM:", read_file(fmt::format("/proc/{}/status", pid_))).value() / kilobytes_per_megabyte;
}

bool ServerProcess::stop(int signal) {
    // Clearing the id first makes a second stop, such as the destructor's, return false. The check
    // for 0 matters because kill would take 0 as this process's own group.
    const pid_t pid = std::exchange(pid_, 0);
    int status = 0;
    if (pid == 0 || kill(pid, signal) != 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace rooms::testing
