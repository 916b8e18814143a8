#include "platform/sim/SimFaults.h"

namespace zemok::sim {

const char* seamCallName(SeamCall call) {
    switch (call) {
    case SeamCall::setDate: return "setDate";
    case SeamCall::setTime: return "setTime";
    case SeamCall::writeProfile: return "writeProfile";
    case SeamCall::writePrivate: return "writePrivate";
    case SeamCall::addAtom: return "addAtom";
    case SeamCall::deleteAtom: return "deleteAtom";
    case SeamCall::lockGlobals: return "lockGlobals";
    case SeamCall::findEntries: return "findEntries";
    case SeamCall::existingFile: return "existingFile";
    case SeamCall::canOpenShared: return "canOpenShared";
    case SeamCall::openRead: return "openRead";
    case SeamCall::read: return "read";
    case SeamCall::changeDirectory: return "changeDirectory";
    case SeamCall::makeDirectory: return "makeDirectory";
    case SeamCall::removeDirectory: return "removeDirectory";
    case SeamCall::deleteFile: return "deleteFile";
    case SeamCall::setAttributes: return "setAttributes";
    case SeamCall::renameFile: return "renameFile";
    case SeamCall::openSource: return "openSource";
    case SeamCall::createScratchFile: return "createScratchFile";
    case SeamCall::copyTo: return "copyTo";
    case SeamCall::replaceFile: return "replaceFile";
    case SeamCall::addConnection: return "addConnection";
    case SeamCall::cancelConnection: return "cancelConnection";
    case SeamCall::getConnection: return "getConnection";
    case SeamCall::startProgram: return "startProgram";
    case SeamCall::shellExecute: return "shellExecute";
    case SeamCall::restartWith: return "restartWith";
    case SeamCall::createMainWindow: return "createMainWindow";
    case SeamCall::postMessage: return "postMessage";
    case SeamCall::systemMenu: return "systemMenu";
    case SeamCall::setWakeTimer: return "setWakeTimer";
    case SeamCall::messageBox: return "messageBox";
    case SeamCall::runModal: return "runModal";
    case SeamCall::loadProgramIcon: return "loadProgramIcon";
    case SeamCall::loadStockIcon: return "loadStockIcon";
    case SeamCall::extractIcon: return "extractIcon";
    case SeamCall::flushWinIni: return "flushWinIni";
    case SeamCall::spoolFile: return "spoolFile";
    case SeamCall::jobState: return "jobState";
    case SeamCall::keyName: return "keyName";
    case SeamCall::openForAppend: return "openForAppend";
    case SeamCall::appendLine: return "appendLine";
    case SeamCall::rewind: return "rewind";
    case SeamCall::fileStamp: return "fileStamp";
    }
    return "?";
}

} // namespace zemok::sim
