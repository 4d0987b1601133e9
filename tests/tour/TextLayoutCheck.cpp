#include "tour/TextLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

using Text = engine::ScreenTexts::Text;
using Picture = engine::ScreenTexts::Picture;

// Less than this many points of overlap either way is two boxes touching: a line's box holds
// its line gap, and rounding places lines to whole points.
constexpr float kTouching = 2;
// A picture hides what is beneath it where its texels are this opaque.
constexpr int kOpaque = 200;
// A picture shows over a text where its texels are more opaque than this.
constexpr int kFaint = 32;

std::optional<engine::Rect> overlap(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    if (right - left <= kTouching || top - bottom <= kTouching) return std::nullopt;
    return engine::Rect(left, bottom, right - left, top - bottom);
}

bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - 1 && inner.getMaxX() <= outer.getMaxX() + 1 &&
           inner.getMinY() >= outer.getMinY() - 1 && inner.getMaxY() <= outer.getMaxY() + 1;
}

// The points a rectangle is looked at by: a grid of at most 13 x 13, edges included.
template <class Visit>
bool everyPoint(const engine::Rect& rect, Visit visit) {
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            const engine::Vec2 at(rect.getMinX() + rect.size.width * (0.02f + 0.96f * i / kSteps),
                                  rect.getMinY() + rect.size.height * (0.02f + 0.96f * j / kSteps));
            if (!visit(at)) return false;
        }
    }
    return true;
}

bool hides(const Picture& picture, const engine::Rect& rect) {
    if (!within(rect, picture.box)) return false;
    return everyPoint(rect, [&](const engine::Vec2& at) {
        return engine::ScreenTexts::alphaAt(picture, at) >= kOpaque;
    });
}

bool showsIn(const Picture& picture, const engine::Rect& rect) {
    return !everyPoint(rect, [&](const engine::Vec2& at) {
        return engine::ScreenTexts::alphaAt(picture, at) <= kFaint;
    });
}

// A picture drawn after `first` and before `last` hides `rect`.
bool hiddenBetween(const std::vector<Picture>& pictures, int first, int last,
                   const engine::Rect& rect) {
    return std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
        return p.order > first && p.order < last && hides(p, rect);
    });
}

std::string describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.getMinX()) << "," << std::lround(r.getMinY()) << " "
        << std::lround(r.size.width) << "x" << std::lround(r.size.height) << ")";
    return out.str();
}

std::string describe(const Text& text) {
    std::string shown = text.text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\" " + describe(text.box);
}

// The characters of a line, not counting spaces and the closing marks that lean on the
// character before them ("ト！" is one character alone).
size_t characterCount(const std::string& text) {
    static const std::string kLeaning[] = {
        "、", "。", "，", "．", "・", "：", "；", "？", "！", "ー", "…", "」", "』", "）",
        "】", "〕", "〉", "》", ",",  ".",  "!",  "?",  ":",  ";",  ")", "]",  "}",  " "};
    size_t count = 0;
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        while (at + length < text.size() && (text[at + length] & 0xC0) == 0x80) ++length;
        const std::string character = text.substr(at, length);
        count +=
            std::find(std::begin(kLeaning), std::end(kLeaning), character) == std::end(kLeaning);
        at += length;
    }
    return count;
}

// A line that could give the next one its last piece: it holds more than one character and a
// place to break before its end (a space, or a character beyond Latin, between which lines
// break anywhere). One long word filling its line cannot.
bool canGiveOne(const std::string& line) {
    if (characterCount(line) < 2) return false;
    const size_t end = line.find_last_not_of(' ');
    const std::string body = line.substr(0, end == std::string::npos ? 0 : end + 1);
    return body.find(' ') != std::string::npos ||
           std::any_of(body.begin(), body.end(), [](char c) { return (c & 0x80) != 0; });
}

// A paragraph's last line of one character under a line of the same paragraph that could have
// given it one: the lines are matched to the text's paragraphs by their characters.
bool leavesOneAlone(const Text& text) {
    auto squeezed = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c != ' ') out += c;
        }
        return out;
    };
    std::istringstream paragraphs(text.text);
    std::string paragraph;
    size_t line = 0;
    while (std::getline(paragraphs, paragraph) && line < text.lines.size()) {
        const std::string whole = squeezed(paragraph);
        std::string seen;
        const size_t first = line;
        while (line < text.lines.size() && seen.size() < whole.size()) {
            seen += squeezed(text.lines[line++]);
        }
        if (line - first >= 2 && characterCount(text.lines[line - 1]) == 1 &&
            canGiveOne(text.lines[line - 2])) {
            return true;
        }
    }
    return false;
}

// Texts of two panels side by side on one line, closer than the height of the smaller one's
// line: they read as one text (a panel's own texts may stand close, as a number and its unit).
bool runTogether(const Text& a, const Text& b) {
    if (a.panelFirst == b.panelFirst && a.panelLast == b.panelLast) return false;
    const float lineA = a.box.size.height / static_cast<float>(std::max<size_t>(1, a.lines.size()));
    const float lineB = b.box.size.height / static_cast<float>(std::max<size_t>(1, b.lines.size()));
    const float apart = std::min(lineA, lineB);
    const float sharedHeight =
        std::min(a.box.getMaxY(), b.box.getMaxY()) - std::max(a.box.getMinY(), b.box.getMinY());
    if (sharedHeight <= kTouching) return false;
    const float gap =
        std::max(a.box.getMinX() - b.box.getMaxX(), b.box.getMinX() - a.box.getMaxX());
    return gap >= 0 && gap < apart;
}

}  // namespace

std::vector<std::string> TextLayoutCheck::faults(const engine::ScreenTexts& screen) {
    const std::vector<Picture>& pictures = screen.getPictures();
    std::vector<const Text*> shown;
    for (const Text& text : screen.getTexts()) {
        const bool hidden = std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
            return p.order > text.order && hides(p, text.box);
        });
        if (!hidden) shown.push_back(&text);
    }

    std::vector<std::string> found;
    const engine::Rect screenBox(engine::Vec2::zero(), screen.getScreenSize());
    for (size_t i = 0; i < shown.size(); ++i) {
        const Text& text = *shown[i];
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Text& other = *shown[j];
            const std::optional<engine::Rect> both = overlap(text.box, other.box);
            if (both && !hiddenBetween(pictures, text.order, other.order, *both)) {
                found.push_back(describe(text) + " overlaps " + describe(other));
            } else if (!both && runTogether(text, other)) {
                found.push_back(describe(text) + " runs into " + describe(other));
            }
        }
        if (!within(text.box, screenBox)) found.push_back(describe(text) + " runs off the screen");
        if (!within(text.box, text.frame)) {
            found.push_back(describe(text) + " runs out of its label's box " +
                            describe(text.frame));
        }
        if (leavesOneAlone(text)) found.push_back(describe(text) + " leaves one character alone");
        for (const Picture& picture : pictures) {
            if (picture.order < text.panelFirst || picture.order > text.panelLast) continue;
            const std::optional<engine::Rect> both = overlap(text.box, picture.box);
            if (!both) continue;
            if (picture.order < text.order) {
                if (!picture.clipped && !within(text.box, picture.box) &&
                    !hiddenBetween(pictures, picture.order, text.order, *both)) {
                    found.push_back(describe(text) + " crosses the edge of a picture " +
                                    describe(picture.box));
                }
            } else if (!within(text.box, picture.box) && showsIn(picture, *both)) {
                found.push_back(describe(text) + " is partly under a picture " +
                                describe(picture.box));
            }
        }
    }
    return found;
}
