// The particle file format: an XML property list holding one dictionary,
//
//   <plist><dict>
//     <key>duration</key><real>0.5</real>
//     <key>maxParticles</key><integer>40</integer>
//     <key>textureFileName</key><string>particle/spark01.png</string>
//     ...
//   </dict></plist>
//
// where each <key> is followed by one <real>, <integer> or <string>. The keys:
//
//   textureFileName            string, resolved through the search paths
//   duration                   seconds the emitter emits; -1 = forever
//   maxParticles               how many particles may live at once
//   emissionRate               particles per second
//   particleLifespan, particleLifespanVariance            seconds
//   angle, angleVariance       degrees, 0 = +x, counter-clockwise
//   speed, speedVariance       points per second
//   gravityx, gravityy         points per second squared
//   sourcePositionVariancex, sourcePositionVariancey       points
//   startParticleSize, startParticleSizeVariance           points
//   finishParticleSize, finishParticleSizeVariance         points
//   startColorRed, startColorGreen, startColorBlue, startColorAlpha          0..1
//   finishColorRed, finishColorGreen, finishColorBlue, finishColorAlpha      0..1
//   rotationStart, rotationEnd optional, degrees
//   blendAdditive              optional, 0 or 1 (<true/> and <false/> are read too)
//
// A value of variance v gives each particle the base value plus a random amount in [-v, v].
// Missing keys are 0; unknown keys are ignored. Other XML (the declaration, a DOCTYPE,
// comments, the plist's version attribute) is skipped.
#include "engine/nodes/ParticleDefinition.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace engine {

namespace {

// The text between `<tag>` and `</tag>` starting at or after `pos`; `pos` moves past it.
bool nextElement(const std::string& text, size_t& pos, std::string& tag, std::string& body) {
    while (true) {
        size_t open = text.find('<', pos);
        if (open == std::string::npos) return false;
        size_t close = text.find('>', open);
        if (close == std::string::npos) return false;
        std::string name = text.substr(open + 1, close - open - 1);
        pos = close + 1;
        // Declarations, comments, closing tags and the container elements carry no value.
        if (name.empty() || name[0] == '?' || name[0] == '!' || name[0] == '/') continue;
        if (name.rfind("plist", 0) == 0 || name == "dict") continue;
        if (name.back() == '/') {
            tag = name.substr(0, name.size() - 1);
            body.clear();
            return true;
        }
        std::string end = "</" + name + ">";
        size_t bodyEnd = text.find(end, pos);
        if (bodyEnd == std::string::npos) return false;
        tag = name;
        body = text.substr(pos, bodyEnd - pos);
        pos = bodyEnd + end.size();
        return true;
    }
}

bool parseNumber(const std::string& body, float& value) {
    char* end = nullptr;
    value = std::strtof(body.c_str(), &end);
    while (end != nullptr && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
    return end != body.c_str() && end != nullptr && *end == '\0';
}

// Within 0..kMaxParticles, whatever the file holds (a huge number, infinity, NaN).
int particleCount(float value) {
    if (!(value > 0)) return 0;
    if (value >= static_cast<float>(ParticleDefinition::kMaxParticles))
        return ParticleDefinition::kMaxParticles;
    return static_cast<int>(value);
}

using Setter = std::function<void(ParticleDefinition&, float)>;

const std::map<std::string, Setter>& numberKeys() {
    using D = ParticleDefinition;
    static const std::map<std::string, Setter> keys = {
        {"duration", [](D& d, float v) { d.duration = v; }},
        {"maxParticles", [](D& d, float v) { d.maxParticles = particleCount(v); }},
        {"emissionRate", [](D& d, float v) { d.emissionRate = v; }},
        {"particleLifespan", [](D& d, float v) { d.lifespan = v; }},
        {"particleLifespanVariance", [](D& d, float v) { d.lifespanVariance = v; }},
        {"angle", [](D& d, float v) { d.angle = v; }},
        {"angleVariance", [](D& d, float v) { d.angleVariance = v; }},
        {"speed", [](D& d, float v) { d.speed = v; }},
        {"speedVariance", [](D& d, float v) { d.speedVariance = v; }},
        {"gravityx", [](D& d, float v) { d.gravity.x = v; }},
        {"gravityy", [](D& d, float v) { d.gravity.y = v; }},
        {"sourcePositionVariancex", [](D& d, float v) { d.sourcePositionVariance.x = v; }},
        {"sourcePositionVariancey", [](D& d, float v) { d.sourcePositionVariance.y = v; }},
        {"startParticleSize", [](D& d, float v) { d.startSize = v; }},
        {"startParticleSizeVariance", [](D& d, float v) { d.startSizeVariance = v; }},
        {"finishParticleSize", [](D& d, float v) { d.finishSize = v; }},
        {"finishParticleSizeVariance", [](D& d, float v) { d.finishSizeVariance = v; }},
        {"startColorRed", [](D& d, float v) { d.startColor.r = v; }},
        {"startColorGreen", [](D& d, float v) { d.startColor.g = v; }},
        {"startColorBlue", [](D& d, float v) { d.startColor.b = v; }},
        {"startColorAlpha", [](D& d, float v) { d.startColor.a = v; }},
        {"finishColorRed", [](D& d, float v) { d.finishColor.r = v; }},
        {"finishColorGreen", [](D& d, float v) { d.finishColor.g = v; }},
        {"finishColorBlue", [](D& d, float v) { d.finishColor.b = v; }},
        {"finishColorAlpha", [](D& d, float v) { d.finishColor.a = v; }},
        {"rotationStart", [](D& d, float v) { d.rotationStart = v; }},
        {"rotationEnd", [](D& d, float v) { d.rotationEnd = v; }},
        {"blendAdditive", [](D& d, float v) { d.blendAdditive = v != 0; }},
    };
    return keys;
}

}  // namespace

bool ParticleDefinition::parse(const std::string& text, ParticleDefinition& out,
                               std::string& error) {
    if (text.find("<dict>") == std::string::npos) {
        error = "not a property list with a dictionary";
        return false;
    }
    ParticleDefinition definition;
    size_t pos = text.find("<dict>");
    std::string tag, body;
    while (nextElement(text, pos, tag, body)) {
        if (tag != "key") {
            error = "expected <key>, found <" + tag + ">";
            return false;
        }
        std::string key = body;
        if (!nextElement(text, pos, tag, body)) {
            error = "key " + key + " has no value";
            return false;
        }
        if (key == "textureFileName") {
            definition.textureFileName = body;
            continue;
        }
        auto setter = numberKeys().find(key);
        if (setter == numberKeys().end()) continue;
        float value = tag == "true" ? 1 : 0;
        bool boolean = tag == "true" || tag == "false";
        if (!boolean && ((tag != "real" && tag != "integer") || !parseNumber(body, value))) {
            error = "key " + key + " needs a number";
            return false;
        }
        setter->second(definition, value);
    }
    out = definition;
    return true;
}

}  // namespace engine
