// A message goes out whole behind its header however little of it a write takes at a time: a
// long output event (megabytes of a transcript) fills the pipe many times over, and a signal that
// comes while the write waits for the reader cuts the write short.
#include "protocol/MessageChannel.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace zemok::protocol {
namespace {

void ignoreSignal(int) {}

TEST(MessageChannel, AWriteCutShortBySignalsGoesOnWhereItStopped) {
    struct sigaction quiet = {}, before = {};
    quiet.sa_handler = ignoreSignal; // and no SA_RESTART: a waiting write returns what it wrote
    sigemptyset(&quiet.sa_mask);
    ASSERT_EQ(::sigaction(SIGUSR1, &quiet, &before), 0);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pthread_t writer = ::pthread_self();
    std::string received;
    std::thread reader([&] { // a slow reader that interrupts the writer after every read
        char chunk[4096];
        for (long got; (got = ::read(fds[0], chunk, sizeof chunk)) != 0;) {
            if (got > 0) received.append(chunk, static_cast<std::size_t>(got));
            ::pthread_kill(writer, SIGUSR1);
        }
    });
    std::string body = "{\"output\":\"";
    for (int i = 0; body.size() < 1024 * 1024; ++i)
        body += "[0:00:00.000] " + std::to_string(i) + ": INC $I => 0\\n";
    body += "\"}";
    MessageChannel out(-1, fds[1]);
    out.writeText(body);
    out.write({{"seq", 2}});
    ::close(fds[1]);
    reader.join();
    ::close(fds[0]);
    ::sigaction(SIGUSR1, &before, nullptr);
    EXPECT_TRUE(received == "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body +
                                "Content-Length: 9\r\n\r\n{\"seq\":2}")
        << received.size() << " bytes received";
}

} // namespace
} // namespace zemok::protocol
