/*
 * Checks shipped descriptor files against the compiled ones and prepares outgoing messages. A
 * mismatch or a missing file is only logged, so sending goes on regardless. All messages are built
 * in one reused buffer, filled and sent before the next begins.
 */
#include "app/command/CmdPB.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/util/message_differencer.h>

#include "app/command/PbFileList.h"
#include "app/models/general/Svrconn.h"
#include "base/Files.h"
#include "base/Log.h"

namespace lantern {
namespace {

namespace pb = google::protobuf;

bool matchesThisBuild(const std::string& bytes) {
    pb::FileDescriptorSet shipped;
    // Each file must hold exactly one descriptor; an empty or bundled set counts as a mismatch.
    if (!shipped.ParseFromString(bytes) || shipped.file_size() != 1) return false;

    const pb::FileDescriptor* compiled =
        pb::DescriptorPool::generated_pool()->FindFileByName(shipped.file(0).name());
    if (!compiled) return false;

    pb::FileDescriptorProto expected;
    compiled->CopyTo(&expected);
    // CopyTo leaves out the JSON names. They are added so that descriptors which carry them can
    // compare equal.
    compiled->CopyJsonNameTo(&expected);
    return pb::util::MessageDifferencer::Equals(expected, shipped.file(0));
}

}  // namespace

void CmdPB::registerpbformodule(std::string_view module) {
    const auto* names = PbFileList::all().find(module);
    if (!names) {
        logProblem("CmdPB.registerfiles: please input table (no protocol module is named {})", module);
        return;
    }
    // Marked before it is read, so a file shared by several modules is checked once, and a missing
    // one is not tried again.
    for (const std::string_view name : *names)
        if (registeredfiles_.insert(name).second) registerFile(name);
}

void CmdPB::registerFile(std::string_view name) const {
    const auto bytes = files_.read(Path("pb") / name);
    if (!bytes)
        logWarning("pb/{} is missing", name);
    else if (!matchesThisBuild(*bytes))
        logProblem("pb/{} does not fit this build of the game; a newer build is needed", name);
}

CommandMessage& CmdPB::getMsgToSend(CommandCode code) {
    // Clears what the previous message left behind. The returned reference is good only until the
    // next call, which overwrites the same message.
    msg_.Reset();
    msg_.PutCmd(code.cmd);
    msg_.PutAction(code.action);
    msg_.SetTargetID(targetID_);
    return msg_;
}

void CmdPB::sendMsg() {
    svrconn_.sendcmd(msg_);
}

}  // namespace lantern
