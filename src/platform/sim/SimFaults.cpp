#include "platform/sim/SimFaults.h"

namespace zemok::sim {

const char* seamCallName(SeamCall call) {
    switch (call) {
    case SeamCall::SetDate: return "SetDate";
    case SeamCall::SetTime: return "SetTime";
    case SeamCall::WriteProfile: return "WriteProfile";
    case SeamCall::WritePrivate: return "WritePrivate";
    case SeamCall::AddAtom: return "AddAtom";
    case SeamCall::DeleteAtom: return "DeleteAtom";
    case SeamCall::LockGlobals: return "LockGlobals";
    case SeamCall::FindEntries: return "FindEntries";
    case SeamCall::ExistingFile: return "ExistingFile";
    case SeamCall::CanOpenShared: return "CanOpenShared";
    case SeamCall::OpenRead: return "OpenRead";
    case SeamCall::Read: return "Read";
    case SeamCall::ChangeDirectory: return "ChangeDirectory";
    case SeamCall::MakeDirectory: return "MakeDirectory";
    case SeamCall::RemoveDirectory: return "RemoveDirectory";
    case SeamCall::DeleteFile: return "DeleteFile";
    case SeamCall::SetAttributes: return "SetAttributes";
    case SeamCall::RenameFile: return "RenameFile";
    case SeamCall::OpenSource: return "OpenSource";
    case SeamCall::CreateScratchFile: return "CreateScratchFile";
    case SeamCall::CopyTo: return "CopyTo";
    case SeamCall::ReplaceFile: return "ReplaceFile";
    case SeamCall::AddConnection: return "AddConnection";
    case SeamCall::CancelConnection: return "CancelConnection";
    case SeamCall::GetConnection: return "GetConnection";
    case SeamCall::StartProgram: return "StartProgram";
    case SeamCall::ShellExecute: return "ShellExecute";
    case SeamCall::RestartWith: return "RestartWith";
    case SeamCall::CreateMainWindow: return "CreateMainWindow";
    case SeamCall::PostMessage: return "PostMessage";
    case SeamCall::SystemMenu: return "SystemMenu";
    case SeamCall::SetWakeTimer: return "SetWakeTimer";
    case SeamCall::MessageBox: return "MessageBox";
    case SeamCall::RunModal: return "RunModal";
    case SeamCall::LoadProgramIcon: return "LoadProgramIcon";
    case SeamCall::LoadStockIcon: return "LoadStockIcon";
    case SeamCall::ExtractIcon: return "ExtractIcon";
    case SeamCall::FlushWinIni: return "FlushWinIni";
    case SeamCall::SpoolFile: return "SpoolFile";
    case SeamCall::JobState: return "JobState";
    case SeamCall::KeyName: return "KeyName";
    }
    return "?";
}

} // namespace zemok::sim
