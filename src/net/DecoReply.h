#pragma once

#include <string>

// The decoration reply: the seasonal look of the field and the days it shows on.
struct DecoReply {
    std::string decoId;
    bool decoOn = false;
    bool snowOn = false;
    // Picture paths under the server's "zabbo/" directory; empty when the decoration has none.
    std::string fieldImage;
    std::string centerImage;
    std::string snowPattern;
    // "%04d/%02d/%02d" dates separated by "|".
    std::string execDate;

    // Raises HttpResponseAnalyzer::Error when the reply cannot be read or lacks one of its
    // members.
    static DecoReply read(const std::string& text);
};
