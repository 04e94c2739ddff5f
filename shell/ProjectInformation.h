// The project information every design window keeps, writes into its design file and copies
// into the loads window it is linked to: names, address, contacts, comments and two dates.
//
// Plain data. Comments keep their line breaks as CR LF, the form the design files give them.
#pragma once

#include <string>

#include "runtime/TextFile.h"

struct ProjectInformation {
    std::string projectName;
    std::string designerName;
    std::string clientName;
    std::string addressLine1;
    std::string addressLine2;
    std::string city;
    std::string state;
    std::string zip;
    std::string country;
    std::string phone;
    std::string fax;
    std::string email;
    std::string comments;
    runtime::Date currentDate{};
    runtime::Date projectStartDate{};

    bool operator==(const ProjectInformation&) const = default;
};

// Today's date on the user's clock.
runtime::Date Today();

// Empty texts and both dates today, as a new design starts.
ProjectInformation NewProjectInformation();
