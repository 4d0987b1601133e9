/*
 * Takes "app_id" from the reply's first item as the whole result.
 */
#include "net/AppIdReply.h"

#include "net/HttpResponseAnalyzer.h"

AppIdReply AppIdReply::read(const std::string& text) {
    return {HttpResponseAnalyzer::valueOf(HttpResponseAnalyzer::firstItem(text), "app_id")};
}
