#include "platform/win32/Win32Network.h"

#include "platform/win32/Win32LateLibraries.h"

#include <iterator>

namespace zemok::win32 {

namespace {

// The network result codes of the interpreter (the WNet codes of the 16-bit services).
constexpr unsigned netSuccess = 0x00, netNotSupported = 0x01, netError = 0x02, netMoreData = 0x03, netBadPointer = 0x04,
                   netBadValue = 0x05, netBadPassword = 0x06, netAccessDenied = 0x07, netBusy = 0x08, netBadUser = 0x0A,
                   netOutOfMemory = 0x0B, netCancelled = 0x0C, netNotConnected = 0x30, netOpenFiles = 0x31,
                   netBadNetName = 0x32, netBadLocalName = 0x33, netAlreadyConnected = 0x34;

struct ResultMapping {
    DWORD win32;
    unsigned network;
};

// Every Win32 result the WNet calls give, and the network code it stands for; anything else is
// a network error.
const ResultMapping resultTable[] = {
    {NO_ERROR, netSuccess},
    {ERROR_NOT_SUPPORTED, netNotSupported},
    {ERROR_NO_NETWORK, netNotSupported},
    {ERROR_BAD_PROVIDER, netNotSupported},
    {ERROR_EXTENDED_ERROR, netError},
    {ERROR_UNEXP_NET_ERR, netError},
    {ERROR_MORE_DATA, netMoreData},
    {ERROR_INVALID_ADDRESS, netBadPointer},
    {ERROR_INVALID_PARAMETER, netBadValue},
    {ERROR_INVALID_PASSWORD, netBadPassword},
    {ERROR_ACCESS_DENIED, netAccessDenied},
    {ERROR_BUSY, netBusy},
    {ERROR_BAD_USERNAME, netBadUser},
    {ERROR_NOT_ENOUGH_MEMORY, netOutOfMemory},
    {ERROR_CANCELLED, netCancelled},
    {ERROR_NOT_CONNECTED, netNotConnected},
    {ERROR_CONNECTION_UNAVAIL, netNotConnected},
    {ERROR_OPEN_FILES, netOpenFiles},
    {ERROR_DEVICE_IN_USE, netOpenFiles},
    {ERROR_BAD_NET_NAME, netBadNetName},
    {ERROR_BAD_NETPATH, netBadNetName},
    {ERROR_NO_NET_OR_BAD_PATH, netBadNetName},
    {ERROR_BAD_DEVICE, netBadLocalName},
    {ERROR_ALREADY_ASSIGNED, netAlreadyConnected},
    {ERROR_DEVICE_ALREADY_REMEMBERED, netAlreadyConnected},
};

unsigned networkResult(DWORD win32) {
    for (const ResultMapping& entry : resultTable)
        if (entry.win32 == win32) return entry.network;
    return netError;
}

// What a call of the network library answers; "no network" when the library cannot be loaded.
template <typename Call> unsigned networkCall(Call call) {
    const NetworkCalls* network = networkCalls();
    return networkResult(network ? call(*network) : static_cast<DWORD>(ERROR_NO_NETWORK));
}

} // namespace

// A connection always names a local device (the 16-bit service has no deviceless connections).
// An empty password asks for the user's own credentials.
unsigned Win32Network::addConnection(const std::string& remote, const std::string& password, const std::string& local) {
    if (local.empty()) return netBadLocalName;
    std::string localName = local, remoteName = remote;
    NETRESOURCEA resource{};
    resource.dwType = local.back() == ':' ? RESOURCETYPE_DISK : RESOURCETYPE_PRINT;
    resource.lpLocalName = localName.data();
    resource.lpRemoteName = remoteName.data();
    return networkCall([&](const NetworkCalls& net) {
        return net.addConnection(&resource, password.empty() ? nullptr : password.c_str(), nullptr, 0);
    });
}

unsigned Win32Network::cancelConnection(const std::string& local, bool force) {
    return networkCall(
        [&](const NetworkCalls& net) { return net.cancelConnection(local.c_str(), 0, force ? TRUE : FALSE); });
}

unsigned Win32Network::getConnection(const std::string& local, std::string& remote) {
    char buffer[256];
    DWORD size = sizeof buffer;
    remote.clear();
    return networkCall([&](const NetworkCalls& net) {
        DWORD result = net.getConnection(local.c_str(), buffer, &size);
        if (result == NO_ERROR) remote.assign(buffer);
        return result;
    });
}

} // namespace zemok::win32
