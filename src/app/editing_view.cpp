#include "app/editing_view.h"

#include "report/composer.h"

namespace tallowby {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void viewAll(AppState& s) {
    senreport(s, s.session.currentPupil, s.session.currentReport, 0, kSections - 1, 0, kSubjects - 1, true);
}

void viewPart(AppState& s) {
    senreport(s, s.session.currentPupil, s.session.currentReport, 0, kSections - 1, s.session.currentSubject, s.session.currentSubject, true);
}

int reportWordCount(const std::vector<std::string>& lines) {
    int words = 0;
    for (const std::string& line : lines) {
        bool inWord = false;
        for (char c : line) {
            if (isBlank(c)) {
                inWord = false;
            } else if (!inWord) {
                inWord = true;
                ++words;
            }
        }
    }
    return words;
}

}  // namespace tallowby
