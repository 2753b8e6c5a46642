#pragma once

// Program texts as learners write them, from a fixed seed: mostly instructions as they belong,
// with the slips the loader meets (names in the wrong case or with blanks, targets written
// otherwise, a missing bracket, a second line for a slot, an empty line, numbers past 99),
// and, when asked, the odd bytes of files (byte-order mark, every kind of line end, NUL,
// bytes that are not UTF-8, no last line end).
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace robotsim {

inline std::string PlausibleTarget(std::mt19937& random, int slots) {
    static const std::vector<std::string> kOdd{"-1", "-1", "100", "7", " 3", "$0A", "3 ", "x"};
    if (random() % 10 == 0)
        return kOdd[random() % kOdd.size()];
    char text[4];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(random() % slots));
    return text;
}

inline std::string PlausibleLine(std::mt19937& random, int slots) {
    static const std::vector<std::string> kPlain{"Go",    "Turn",  "Left", "Right",
                                                 "Clean", "Reset", "Add"};
    static const std::vector<std::string> kTests{"Can", "CanGo", "Been", "Rnd", "Done"};
    static const std::vector<std::string> kSlips{
        "go", "Go ", " Go", "GO", "Trun", "Can", "Can(01,02", "Go(1,2)", "can(01,02)", ""};
    char slot[4];
    std::snprintf(slot, sizeof slot, "%02d", static_cast<int>(random() % slots));
    std::string line = slot;
    const int pick = static_cast<int>(random() % 20);
    if (pick == 0) {
        line += kSlips[random() % kSlips.size()];
    } else if (pick < 10) {
        line += kPlain[random() % kPlain.size()];
    } else {
        // Rnd rarely, so that many programs settle into a path of their own.
        std::string name = kTests[random() % kTests.size()];
        if (name == "Rnd" && random() % 3 != 0)
            name = "Can";
        line += name + "(" + PlausibleTarget(random, slots) + "," + PlausibleTarget(random, slots) +
                ")";
    }
    return line;
}

// A program of 1 to 16 lines over the first `slots` slots.
inline std::string PlausibleProgram(std::mt19937& random, bool oddBytes, int slots = 16) {
    static const std::vector<std::string> kEnds{"\n", "\r\n", "\r"};
    std::string text;
    if (oddBytes && random() % 8 == 0)
        text += "\xEF\xBB\xBF";
    const std::string usual = oddBytes ? kEnds[random() % kEnds.size()] : "\n";
    const int lines = 1 + static_cast<int>(random() % 16);
    for (int i = 0; i < lines; ++i) {
        std::string line = PlausibleLine(random, slots);
        if (oddBytes) {
            const int odd = static_cast<int>(random() % 30);
            if (odd == 0)
                line.clear();  // an empty line ends what the loader reads
            else if (odd == 1)
                line += std::string(1, '\0');
            else if (odd == 2)
                line += "\xE9\xFF";
            else if (odd == 3)
                line += "  ";
            else if (odd == 4)
                line = " " + line;
        }
        text += line;
        const bool last = i + 1 == lines;
        if (!last || !oddBytes || random() % 3 != 0)
            text += oddBytes && random() % 10 == 0 ? kEnds[random() % kEnds.size()] : usual;
    }
    return text;
}

}  // namespace robotsim
