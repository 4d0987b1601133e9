/*
 * Turns lines of a script into calls on the host, its settings panel and the native entry points.
 * Each command first checks its words and answers either a malformed step carrying the usage text
 * or a step holding a closure; the host is called only from inside that closure. The closures own
 * copies of the words and numbers they need but refer to the host and panel, which must outlive
 * any use of the commands.
 */
#include "host/HostScriptCommands.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "bridges/HostNativeMethods.h"
#include "host/DesktopHost.h"
#include "host/ScriptRunner.h"
#include "host/SettingsPanel.h"

namespace {

using Arguments = ScriptRunner::Arguments;

// A command without arguments that makes one host call.
void registerPlainCall(ScriptRunner& script, const std::string& name, std::function<void()> call) {
    // The name doubles as the usage text, since a command without arguments has nothing more to
    // show. Both captures are copies, so they stay valid after this function returns.
    script.registerCommand(name, [name, call](const Arguments& args) {
        if (!args.empty()) return ScriptStep::malformed(name);
        return ScriptStep::run(call);
    });
}

}  // namespace

void HostScriptCommands::registerWith(ScriptRunner& script, DesktopHost& host) {
    script.registerCommand("area", [](const Arguments& args) {
        if (args.size() != 1) return ScriptStep::malformed("area NAME");
        return ScriptStep::run([name = args[0]] { host_native::getCurrentLocationResult(name); });
    });
    script.registerCommand("area-error", [](const Arguments& args) {
        std::optional<double> code =
            args.size() == 1 ? ScriptRunner::parseNumber(args[0]) : std::nullopt;
        // Checked before the cast to int, which is undefined for a value out of range. 3.5 differs
        // from its truncation 3 and is refused; NaN fails the same comparison, and infinity fails
        // the size test. The accepted range is symmetric, -2147483647 to 2147483647.
        if (!code || *code != std::trunc(*code) || std::fabs(*code) > 2147483647.0) {
            return ScriptStep::malformed("area-error CODE (a whole number)");
        }
        return ScriptStep::run(
            [code = static_cast<int>(*code)] { host_native::getCurrentLocationResultError(code); });
    });
    script.registerCommand("gyro", [&host](const Arguments& args) {
        float values[3];
        for (size_t i = 0; i < 3; ++i) {
            // The count is tested in the same expression as the parse, so `args[i]` is read only
            // when there are three; a wrong count is refused on the first pass.
            std::optional<double> value =
                args.size() == 3 ? ScriptRunner::parseNumber(args[i]) : std::nullopt;
            if (!value) return ScriptStep::malformed("gyro X Y Z");
            values[i] = static_cast<float>(*value);
        }
        return ScriptStep::run([&host, x = values[0], y = values[1], z = values[2]] {
            host.setGyroValues(x, y, z);
            host_native::updateGyroParams(x, y, z);
        });
    });
    // The desktop's turning controls, as a recorded window session holds them: an arrow key
    // held or let go, a controller's stick (a share of the keys' rate), a turn by its gyro,
    // and the heading set back to where the session started.
    script.registerCommand("turn", [&host](const Arguments& args) {
        const std::string usage =
            "turn left|right on|off, turn stick SHARE, turn by RADIANS, "
            "or turn recentre";
        // The one form with a single word, so it is matched before two words are required below.
        if (args.size() == 1 && args[0] == "recentre") {
            return ScriptStep::run([&host] { host.recentreHeading(); });
        }
        if (args.size() != 2) return ScriptStep::malformed(usage);
        if (args[0] == "left" || args[0] == "right") {
            if (args[1] != "on" && args[1] != "off") return ScriptStep::malformed(usage);
            return ScriptStep::run([&host, left = args[0] == "left", held = args[1] == "on"] {
                left ? host.setTurningLeft(held) : host.setTurningRight(held);
            });
        }
        std::optional<double> value = ScriptRunner::parseNumber(args[1]);
        // `turn by 0.5` gets here with 0.5 parsed and ends in turnBy(0.5); `turn up 0.5` is
        // refused for its first word and `turn by fast` for its number. Past this line, a first
        // word that is not `stick` can only be `by`.
        if (!value || (args[0] != "stick" && args[0] != "by")) return ScriptStep::malformed(usage);
        if (args[0] == "stick") {
            return ScriptStep::run(
                [&host, share = static_cast<float>(*value)] { host.setStickTurn(share); });
        }
        return ScriptStep::run(
            [&host, radians = static_cast<float>(*value)] { host.turnBy(radians); });
    });
    script.registerCommand("wheel", [&host](const Arguments& args) {
        std::optional<double> notches =
            args.size() == 1 ? ScriptRunner::parseNumber(args[0]) : std::nullopt;
        if (!notches) return ScriptStep::malformed("wheel NOTCHES");
        return ScriptStep::run(
            [&host, notches = static_cast<float>(*notches)] { host.turnByWheel(notches); });
    });
    registerPlainCall(script, "ad-finished", [&host] { host.finishVideoNow(); });
    registerPlainCall(script, "tweet-success", [] { host_native::tweetSuccess(0); });
    registerPlainCall(script, "line-success", [] { host_native::LINESuccess(0); });
    registerPlainCall(script, "fb-success", [] { host_native::fbSuccess(0); });
    registerPlainCall(script, "banner-tap", [] { host_native::onTupBannerView(); });
    registerPlainCall(script, "interstitial-tap", [] { host_native::onTupInterstitialView(); });
}

void HostScriptCommands::registerSettingsWith(ScriptRunner& script, DesktopHost& host,
                                              SettingsPanel& panel) {
    registerPlainCall(script, "settings", [&panel] { panel.toggle(); });
    script.registerCommand("settings-key", [&panel](const Arguments& args) {
        // Built once, on the first `settings-key` line. The usage text below repeats these words,
        // so a new key has to be added in both places.
        static const std::map<std::string, SettingsPanel::Key> keys = {
            {"up", SettingsPanel::Key::Up},          {"down", SettingsPanel::Key::Down},
            {"left", SettingsPanel::Key::Left},      {"right", SettingsPanel::Key::Right},
            {"enter", SettingsPanel::Key::Activate}, {"erase", SettingsPanel::Key::Erase},
            {"close", SettingsPanel::Key::Close}};
        // A wrong count of words yields the same end iterator as an unknown word, so one test
        // covers both.
        auto key = args.size() == 1 ? keys.find(args[0]) : keys.end();
        if (key == keys.end()) {
            return ScriptStep::malformed("settings-key up|down|left|right|enter|erase|close");
        }
        return ScriptStep::run([&panel, key = key->second] { panel.pressKey(key); });
    });
    script.registerCommand("type", [&panel](const Arguments& args) {
        if (args.size() != 1) return ScriptStep::malformed("type TEXT");
        return ScriptStep::run([&panel, text = args[0]] { panel.typeText(text); });
    });
    script.registerCommand("compose", [&panel](const Arguments& args) {
        // An empty text still has to be given as an argument; leaving it out is malformed.
        if (args.size() != 1) return ScriptStep::malformed("compose TEXT");
        return ScriptStep::run([&panel, text = args[0]] { panel.setComposition(text); });
    });
    registerPlainCall(script, "town-prompt",
                      [&host, &panel] { panel.serveTownsFor(host, /*ask=*/true); });
}
