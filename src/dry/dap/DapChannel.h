// The debug adapter's transport is the framing both protocols share (protocol/MessageChannel.h).
#pragma once

#include "protocol/MessageChannel.h"

namespace zemok::dry::dap {

using Json = protocol::Json;
using FramingError = protocol::FramingError;
using DapChannel = protocol::MessageChannel;

} // namespace zemok::dry::dap
