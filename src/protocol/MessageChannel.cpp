#include "protocol/MessageChannel.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace zemok::protocol {

namespace {

long readSome(int fd, char* into, std::size_t size) {
#ifdef _WIN32
    return _read(fd, into, static_cast<unsigned>(size));
#else
    return ::read(fd, into, size);
#endif
}

#ifdef _WIN32
long writeSome(int fd, const char* from, std::size_t size) { return _write(fd, from, static_cast<unsigned>(size)); }
#endif

// Data waits on the descriptor. On Windows only a pipe (as editors start adapters) can be asked;
// other inputs are read only while the script is stopped.
bool readable(int fd) {
#ifdef _WIN32
    DWORD available = 0;
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) && available > 0;
#else
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLIN | POLLHUP)) != 0;
#endif
}

// Both texts, one after the other; nothing more once the reader has gone (nobody is left to tell).
void writeAll(int fd, std::string_view first, std::string_view second) {
#ifdef _WIN32
    for (std::string_view text : {first, second})
        for (std::size_t done = 0; done < text.size();) {
            long put = writeSome(fd, text.data() + done, text.size() - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return;
            done += static_cast<std::size_t>(put);
        }
#else
    iovec parts[2] = {{const_cast<char*>(first.data()), first.size()},
                      {const_cast<char*>(second.data()), second.size()}};
    iovec* next = parts;
    for (std::size_t left = first.size() + second.size(); left > 0;) {
        ssize_t put = ::writev(fd, next, static_cast<int>(parts + 2 - next));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        left -= static_cast<std::size_t>(put);
        for (auto done = static_cast<std::size_t>(put); done > 0;) {
            std::size_t step = std::min(done, next->iov_len); // what went of this part
            next->iov_base = static_cast<char*>(next->iov_base) + step;
            next->iov_len -= step;
            done -= step;
            if (next->iov_len == 0) ++next;
        }
    }
#endif
}

std::size_t contentLength(const std::string& value) {
    std::size_t length = 0, at = value.find_first_not_of(' ');
    if (at == std::string::npos || value.find_first_not_of("0123456789", at) != std::string::npos)
        throw FramingError("the Content-Length \"" + value + "\" is no number");
    for (; at < value.size(); ++at) {
        length = length * 10 + static_cast<std::size_t>(value[at] - '0');
        if (length > MessageChannel::maxBody) throw FramingError("a message longer than 16 MB");
    }
    return length;
}

} // namespace

MessageChannel::MessageChannel(int inFd, int outFd) : in_(inFd), out_(outFd) {
#ifdef _WIN32
    _setmode(inFd, _O_BINARY);
    _setmode(outFd, _O_BINARY);
#endif
}

bool MessageChannel::fill() {
    if (at_ > 0) {
        buffer_.erase(0, at_);
        at_ = 0;
    }
    char chunk[65536];
    for (;;) {
        long got = readSome(in_, chunk, sizeof chunk);
        if (got > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(got));
            return true;
        }
        if (got == 0 || errno != EINTR) return false;
    }
}

// A header line without its CR LF; none when the input ends before a line begins.
std::optional<std::string> MessageChannel::headerLine() {
    for (;;) {
        std::size_t end = buffer_.find("\r\n", at_);
        if (end != std::string::npos && end - at_ <= maxHeaderLine) {
            std::string line = buffer_.substr(at_, end - at_);
            at_ = end + 2;
            return line;
        }
        if (buffer_.size() - at_ > maxHeaderLine) throw FramingError("a header line longer than 1024 bytes");
        bool started = buffer_.size() > at_;
        if (!fill()) {
            if (started) throw FramingError("the input ended inside a header");
            return std::nullopt;
        }
    }
}

std::string MessageChannel::body(std::size_t length) {
    while (buffer_.size() - at_ < length)
        if (!fill()) throw FramingError("the input ended inside a message");
    std::string text = buffer_.substr(at_, length);
    at_ += length;
    return text;
}

std::optional<Json> MessageChannel::read() {
    std::optional<std::size_t> length;
    for (bool first = true;; first = false) {
        std::optional<std::string> line = headerLine();
        if (!line) {
            if (first) return std::nullopt;
            throw FramingError("the input ended inside a header");
        }
        if (line->empty()) break;
        std::size_t colon = line->find(':');
        if (colon == std::string::npos) throw FramingError("a header line without \":\" (expected Content-Length: N)");
        if (line->substr(0, colon) == "Content-Length") length = contentLength(line->substr(colon + 1));
    }
    if (!length) throw FramingError("a message without a Content-Length header");
    Json message = Json::parse(body(*length), nullptr, false);
    if (message.is_discarded()) throw FramingError("a message that is no JSON text");
    return message;
}

void MessageChannel::write(const Json& message) {
    writeText(message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The header and the message go out in one call where the system gathers them, so that a long
// message (the debug adapter's output) is not copied behind its header first.
void MessageChannel::writeText(std::string_view message) {
    std::string header = "Content-Length: " + std::to_string(message.size()) + "\r\n\r\n";
    writeAll(out_, header, message);
}

bool MessageChannel::inputWaiting() { return buffer_.size() > at_ || readable(in_); }

} // namespace zemok::protocol
