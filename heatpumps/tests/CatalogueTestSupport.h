// Shared helpers of the catalogue tests: the program folder's pumps folder, file lines,
// pumps with a distinct value in every used member, and a text lookup.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "heatpumps/PumpRecords.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace heatpumps::tests {

// The error number `body` raised, or 0 when it finished normally.
inline int32_t RaisedNumber(const std::function<void()>& body) {
    try {
        body();
    } catch (const runtime::RunTimeError& error) {
        return error.number();
    }
    return 0;
}

inline std::filesystem::path PumpsFolder() { return platform::ProgramFolder() / "pumps"; }

// An empty pumps folder for each test of a fixture.
class PumpsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(PumpsFolder());
        std::filesystem::create_directories(PumpsFolder());
    }
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The lines of a file written with LF line ends.
inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    WriteBytes(path, bytes);
}

// A pump whose every member that a series file carries holds its own value, so that a value
// read from the wrong line shows.
inline pump DistinctPump(const std::string& name, int seed) {
    pump p;
    double next = seed * 1000 + 0.5;
    auto value = [&next] { return next += 1.25; };
    p.name = name;
    p.pumpType = static_cast<int16_t>(seed % 2);
    p.nominalFlow = value();
    for (int f = 0; f <= 1; ++f) {
        for (int m = 0; m <= 1; ++m) p.flowCf(f, m) = value();
    }
    for (int i = 0; i <= 5; ++i) {
        p.ewt(i).temperature = value();
        for (int j = 0; j <= 2; ++j) {
            p.ewt(i).flowRate(j).flowRate = value();
            for (int m = 0; m <= 1; ++m) {
                p.ewt(i).flowRate(j).HeatMode(m).capacity = value();
                p.ewt(i).flowRate(j).HeatMode(m).watts = value();
            }
        }
    }
    for (int i = 0; i <= 4; ++i) {
        for (int m = 0; m <= 1; ++m) {
            p.eat(i).temperature(m) = value();
            p.eat(i).capacityCorrection(m) = value();
            p.eat(i).wattsCorrection(m) = value();
            p.elf(i).percent(m) = value();
            p.elf(i).capacityCorrection(m) = value();
            p.elf(i).wattsCorrection(m) = value();
        }
    }
    coefficients& c = p.coefficients;
    for (int k = 0; k <= 3; ++k) {
        for (int m = 0; m <= 1; ++m) {
            if (k <= 2) {
                c.capacity(k, m) = value();
                c.watts(k, m) = value();
            }
            c.capacityCorrection(k, m) = value();
            c.wattsCorrection(k, m) = value();
            c.capacityFlowCorrection(k, m) = value();
            c.wattsFlowCorrection(k, m) = value();
        }
    }
    return p;
}

// Resource texts as the string table holds them, for the ids the catalogue uses.
inline std::string CatalogueText(int id) {
    switch (id) {
        case 2455:
            return "Pump file is missing.";
        case 2844:
            return "COP";
        case 4234:
            return "( kW )";
        case 4235:
            return "(kBtu/hr)";
        case 4264:
            return "EER";
        case 4510:
            return "Minimum of 3 fitting values required.";
        case 4511:
            return "WARNING";
        case 4512:
            return "Check input fitting values.";
        default:
            return std::string("<").append(std::to_string(id)).append(">");
    }
}

}  // namespace heatpumps::tests
