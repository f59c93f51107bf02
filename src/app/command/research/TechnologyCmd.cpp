/*
 * Sends the request to research one technology, named by its id pair, with the production mode as
 * an integer in researchway.
 */
#include "app/command/research/TechnologyCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Technology.h"

namespace lantern::TechnologyCmd {

void registerallpbfiles() {
    registerpbformodule("ResearchInstitute");
}

void sendResearchTechnology(IdPair technology, ProductionMode way) {
    tutorial::TechnologyPB request;
    *request.mutable_technologyid() = toMessage(technology);
    request.set_researchway(static_cast<int>(way));
    send(CTS_RESEARCH_TECHNOLOGY, request);
}

}  // namespace lantern::TechnologyCmd
