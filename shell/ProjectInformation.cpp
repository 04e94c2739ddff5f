/*
 * Takes the local calendar date from the system clock, once per new project information, so its
 * two dates agree even at midnight.
 */
#include "shell/ProjectInformation.h"

#include <chrono>
#include <ctime>

runtime::Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year 124 and tm_mon 0 give January 2024.
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

ProjectInformation NewProjectInformation() {
    ProjectInformation information;
    information.currentDate = Today();
    information.projectStartDate = information.currentDate;
    return information;
}
