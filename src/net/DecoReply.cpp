/*
 * Copies named values from the reply's first item into a DecoReply, turning two of them into
 * flags.
 */
#include "net/DecoReply.h"

#include <cstdlib>

#include "net/HttpResponseAnalyzer.h"

DecoReply DecoReply::read(const std::string& text) {
    const HttpResponseAnalyzer::Item item = HttpResponseAnalyzer::firstItem(text);
    auto value = [&item](const std::string& key) {
        return HttpResponseAnalyzer::valueOf(item, key);
    };
    DecoReply reply;
    reply.decoId = value("deco_id");
    // atoi gives 0 for empty or non-numeric text, so "1" means on while "0", "" and "abc" mean
    // off.
    reply.decoOn = std::atoi(value("deco_on").c_str()) != 0;
    reply.snowOn = std::atoi(value("snow_on").c_str()) != 0;
    reply.fieldImage = value("field_image");
    reply.centerImage = value("center_image");
    reply.snowPattern = value("snow_pattern");
    reply.execDate = value("exec_date");
    return reply;
}
