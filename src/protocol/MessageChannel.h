// The transport of the Debug Adapter and the Language Server protocols: JSON messages framed by
// a "Content-Length: N" header and an empty line, read from one file descriptor and written to
// another. Anything else on the input
// is garbage: the channel throws, since no later message could be found reliably.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zemok::protocol {

using Json = nlohmann::json;

class FramingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class MessageChannel {
  public:
    static constexpr std::size_t maxHeaderLine = 1024;
    static constexpr std::size_t maxBody = 16 * 1024 * 1024;

    MessageChannel(int inFd, int outFd);
    // The next message, or none at the end of the input. Throws FramingError.
    std::optional<Json> read();
    void write(const Json& message);
    // A message its caller has written as JSON text itself.
    void writeText(std::string_view message);
    // A message (or part of one) is there to be read without waiting.
    bool inputWaiting();
    // What was read and not yet taken as messages, to hand to the process that serves next.
    std::string unread() const { return buffer_.substr(at_); }
    void setUnread(std::string bytes) {
        buffer_ = std::move(bytes);
        at_ = 0;
    }

  private:
    bool fill(); // false at the end of the input
    std::optional<std::string> headerLine();
    std::string body(std::size_t length);

    int in_, out_;
    std::string buffer_;
    std::size_t at_ = 0; // first unread byte of buffer_
};

} // namespace zemok::protocol
