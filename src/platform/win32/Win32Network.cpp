/*
 * Runs the interpreter's network commands on the system's WNet calls and answers each with a
 * netResult code. Every method of Win32Network wraps one system call in a lambda and gives it to
 * networkCall, which fetches the late-loaded call table, runs the lambda at once and translates
 * the Win32 error through resultTable. The methods keep no state between calls.
 */
#include "platform/win32/Win32Network.h"

#include "platform/win32/Win32LateLibraries.h"

#include <iterator>

namespace zemok::win32 {

namespace {

struct ResultMapping {
    DWORD win32;
    unsigned network;
};

// Every Win32 result the WNet calls give, and the interpreter's network result code it stands
// for; anything else is a network error.
const ResultMapping resultTable[] = {
    {NO_ERROR, netResult::success},
    {ERROR_NOT_SUPPORTED, netResult::notSupported},
    {ERROR_NO_NETWORK, netResult::notSupported},
    {ERROR_BAD_PROVIDER, netResult::notSupported},
    {ERROR_EXTENDED_ERROR, netResult::netError},
    {ERROR_UNEXP_NET_ERR, netResult::netError},
    {ERROR_MORE_DATA, netResult::moreData},
    {ERROR_INVALID_ADDRESS, netResult::badPointer},
    {ERROR_INVALID_PARAMETER, netResult::badValue},
    {ERROR_INVALID_PASSWORD, netResult::badPassword},
    {ERROR_ACCESS_DENIED, netResult::accessDenied},
    {ERROR_BUSY, netResult::busy},
    {ERROR_BAD_USERNAME, netResult::badUser},
    {ERROR_NOT_ENOUGH_MEMORY, netResult::outOfMemory},
    {ERROR_CANCELLED, netResult::cancelled},
    {ERROR_NOT_CONNECTED, netResult::notConnected},
    {ERROR_CONNECTION_UNAVAIL, netResult::notConnected},
    {ERROR_OPEN_FILES, netResult::openFiles},
    {ERROR_DEVICE_IN_USE, netResult::openFiles},
    {ERROR_BAD_NET_NAME, netResult::badNetName},
    {ERROR_BAD_NETPATH, netResult::badNetName},
    {ERROR_NO_NET_OR_BAD_PATH, netResult::badNetName},
    {ERROR_BAD_DEVICE, netResult::badLocalName},
    {ERROR_ALREADY_ASSIGNED, netResult::alreadyConnected},
    {ERROR_DEVICE_ALREADY_REMEMBERED, netResult::alreadyConnected},
};

unsigned networkResult(DWORD win32) {
    for (const ResultMapping& entry : resultTable)
        if (entry.win32 == win32) return entry.network;
    return netResult::netError;
}

// What a call of the network library answers; "no network" when the library cannot be loaded.
template <typename Call> unsigned networkCall(Call call) {
    const NetworkCalls* network = networkCalls();
    // Without the library, ERROR_NO_NETWORK goes through the same table and comes out as
    // notSupported.
    return networkResult(network ? call(*network) : static_cast<DWORD>(ERROR_NO_NETWORK));
}

} // namespace

// An empty password asks for the user's own credentials; an empty local name makes a connection
// without a device.
unsigned Win32Network::addConnection(const std::string& remote, const std::string& password, const std::string& local) {
    // NETRESOURCEA takes non-const char pointers, so the names are copied into locals, which
    // outlive the call because networkCall runs the lambda before it returns.
    std::string localName = local, remoteName = remote;
    NETRESOURCEA resource{};
    // A name such as F: ends in a colon and counts as a disk; the empty test comes first because
    // back() on an empty string is undefined.
    resource.dwType = !local.empty() && local.back() == ':' ? RESOURCETYPE_DISK : RESOURCETYPE_PRINT;
    resource.lpLocalName = local.empty() ? nullptr : localName.data();
    resource.lpRemoteName = remoteName.data();
    return networkCall([&](const NetworkCalls& net) {
        // The null user name means the default user, and zero flags leave the connection
        // unremembered at the next logon.
        return net.addConnection(&resource, password.empty() ? nullptr : password.c_str(), nullptr, 0);
    });
}

unsigned Win32Network::cancelConnection(const std::string& local, bool force) {
    // Without force, a connection with open files stays up and the answer is openFiles.
    return networkCall(
        [&](const NetworkCalls& net) { return net.cancelConnection(local.c_str(), 0, force ? TRUE : FALSE); });
}

unsigned Win32Network::getConnection(const std::string& local, std::string& remote) {
    char buffer[256];
    DWORD size = sizeof buffer;
    // Cleared first, so any failure leaves remote empty; a name too long for the 256 bytes gives
    // moreData and no partial text.
    remote.clear();
    return networkCall([&](const NetworkCalls& net) {
        DWORD result = net.getConnection(local.c_str(), buffer, &size);
        if (result == NO_ERROR) remote.assign(buffer);
        return result;
    });
}

} // namespace zemok::win32
