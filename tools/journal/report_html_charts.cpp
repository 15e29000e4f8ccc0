// The report page's two charts of a test, drawn as inline SVG: the class's marks, and the wrong
// share of each question with enough answers to be ranked.
#include <algorithm>
#include <array>
#include <string>

#include "tools/journal/report_html_parts.h"

// Both charts are put together as SVG text in whole units, from figures already tallied, and
// returned as a complete svg element for the caller to place. MarksChart draws four upright bars
// scaled to the largest count, so their heights compare only within one chart; WrongChart draws a
// lying bar for each ranked question on a fixed scale of 0 to 100 %, so its lengths compare
// between tests. SVG's y grows downwards, which is why an upright bar starts at kBase less its
// height.
std::string MarksChart(const TestReport& marks) {
    constexpr int kWidth = 360, kHeight = 190, kBase = 160, kTop = 24, kBar = 56, kGap = 24, kLeft = 28;
    static constexpr std::array<const char*, 6> kColours{"", "", "#d32f2f", "#f39c12", "#7cb342", "#2e7d32"};
    // Starting at 1 keeps the division below from being by zero when no pupil has a mark.
    int most = 1;
    for (int mark = 2; mark <= 5; ++mark) most = std::max(most, marks.pupilsByMark[static_cast<std::size_t>(mark)]);
    std::string svg = "<svg viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                      std::to_string(kHeight) + "\" width=\"" + std::to_string(kWidth) +
                      "\" role=\"img\" font-family=\"Liberation Sans, Arial, sans-serif\">\n";
    svg += "<line x1=\"" + std::to_string(kLeft - 8) + "\" y1=\"" + std::to_string(kBase) + "\" x2=\"" +
           std::to_string(kWidth - 8) + "\" y2=\"" + std::to_string(kBase) + "\" stroke=\"#444\" stroke-width=\"1\"/>\n";
    int x = kLeft;
    for (int mark = 5; mark >= 2; --mark, x += kBar + kGap) {
        const int count = marks.pupilsByMark[static_cast<std::size_t>(mark)];
        // The largest count fills all 136 units between kTop and kBase. With counts of 3 and 6,
        // most is 6 and the bars are 68 and 136 high.
        const int height = count * (kBase - kTop) / most;
        const std::string cx = std::to_string(x + kBar / 2);
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(kBase - height) + "\" width=\"" +
               std::to_string(kBar) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
               kColours[static_cast<std::size_t>(mark)] + "\"/>\n";
        svg += "<text x=\"" + cx + "\" y=\"" + std::to_string(kBase - height - 5) +
               "\" text-anchor=\"middle\" font-size=\"15\">" + std::to_string(count) + "</text>\n";
        svg += "<text x=\"" + cx + "\" y=\"" + std::to_string(kBase + 20) +
               "\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">«" + std::to_string(mark) + "»</text>\n";
    }
    return svg + "</svg>\n";
}

std::string WrongChart(const ClassReport& report, int test) {
    constexpr int kWidth = 680, kRow = 18, kTop = 22, kLabel = 70, kScale = 520;
    // The rows are counted first because the height is written in the opening tag. The test here
    // must stay the same as in the drawing loop, or rows would be cut off or left blank; three
    // rows give 22 + 54 + 8 = 84.
    int rows = 0;
    for (const QuestionResult& q : report.questions) rows += q.test == test && q.Ranked();
    const int height = kTop + rows * kRow + 8;
    std::string svg = "<svg viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                      std::to_string(height) + "\" width=\"" + std::to_string(kWidth) +
                      "\" role=\"img\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"12\">\n";
    for (int percent = 0; percent <= 100; percent += 25) {
        // The lines fall at x 70, 200, 330, 460 and 590.
        const std::string gx = std::to_string(kLabel + percent * kScale / 100);
        svg += "<line x1=\"" + gx + "\" y1=\"" + std::to_string(kTop - 4) + "\" x2=\"" + gx + "\" y2=\"" +
               std::to_string(height - 6) + "\" stroke=\"#ccc\" stroke-width=\"1\"/>\n";
        svg += "<text x=\"" + gx + "\" y=\"" + std::to_string(kTop - 8) + "\" text-anchor=\"middle\" fill=\"#555\">" +
               std::to_string(percent) + " %</text>\n";
    }
    int y = kTop;
    for (const QuestionResult& q : report.questions) {
        if (q.test != test || !q.Ranked()) continue;
        // Uses the same origin and scale as the grid lines, so a bar of 50 % ends on the line at
        // 330. The share is already rounded: 3 wrong of 8 is 38 %, a width of 197, and the label
        // beside it gives the exact counts.
        const int width = q.WrongPercent() * kScale / 100;
        svg += "<text x=\"" + std::to_string(kLabel - 8) + "\" y=\"" + std::to_string(y + kRow - 5) +
               "\" text-anchor=\"end\">№ " + std::to_string(q.number) + "</text>\n";
        svg += "<rect x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 2) + "\" width=\"" +
               std::to_string(width) + "\" height=\"" + std::to_string(kRow - 4) + "\" fill=\"#a93a4e\"/>\n";
        // After a full bar the label starts at 595, which leaves it 85 units before the right
        // edge.
        svg += "<text x=\"" + std::to_string(kLabel + width + 5) + "\" y=\"" + std::to_string(y + kRow - 5) + "\">" +
               std::to_string(q.wrong) + " из " + std::to_string(q.answered) + "</text>\n";
        y += kRow;
    }
    return svg + "</svg>\n";
}
